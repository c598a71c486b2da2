// The kind of a data archive entry, taken from its name: the text after the
// first "." (the whole name when it has none), compared without regard to
// case with "bmp", "snd" and "off". The kind decides the entry's payload.
#pragma once

#include <string>

enum class EntryKind { Bitmap, Sound, Mesh, Other };

EntryKind KindOfEntry(const std::string& name);
