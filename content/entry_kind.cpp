/*
 * Sorts an archive entry by the lower-cased text after its name's first dot, so "a.b.bmp" comes
 * out as Other.
 */
#include "content/entry_kind.h"

#include "framework/sysutils.h"

EntryKind KindOfEntry(const std::string& name)
{
    const std::size_t dot = name.find('.');
    const std::string kind = LowerCase(dot == std::string::npos ? name : name.substr(dot + 1));
    if (kind == "bmp") return EntryKind::Bitmap;
    if (kind == "snd") return EntryKind::Sound;
    if (kind == "off") return EntryKind::Mesh;
    return EntryKind::Other;
}
