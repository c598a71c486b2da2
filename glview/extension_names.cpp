/*
 * Cuts a space-separated string into list entries by repeatedly taking the text before the first
 * remaining space, and looks names up through the list's IndexOf.
 */
#include "glview/extension_names.h"

void SplitExtensionString(const char* text, TStrings& list)
{
    if (!text) return;
    std::string rest(text);
    for (std::size_t space = rest.find(' '); space != std::string::npos; space = rest.find(' ')) {
        list.Add(rest.substr(0, space));
        rest.erase(0, space + 1);
    }
    if (!rest.empty()) list.Add(rest);
}

bool HasExtension(const TStrings& list, const std::string& name)
{
    return list.IndexOf(name) >= 0;
}
