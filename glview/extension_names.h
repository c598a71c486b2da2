// The extension names of a GL implementation: splitting its GL_EXTENSIONS
// string into a list, and looking a name up in that list.
#pragma once

#include "framework/strings.h"

#include <string>

// Appends the words of `text` to `list`, in order, split at single spaces:
// everything before each space is one entry (two spaces in a row therefore
// give an empty one), and what follows the last space is appended only when
// it is not empty. A null text appends nothing.
void SplitExtensionString(const char* text, TStrings& list);

// Whether `list` holds `name`, without regard to letter case.
bool HasExtension(const TStrings& list, const std::string& name);
