#include "content/entry_kind.h"

namespace {

bool SameAscii(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return i == a.size() && b[i] == '\0';
}

}  // namespace

EntryKind KindOfEntry(const std::string& name) {
    const std::size_t dot = name.find('.');
    const std::string kind = dot == std::string::npos ? name : name.substr(dot + 1);
    if (SameAscii(kind, "bmp")) return EntryKind::Bitmap;
    if (SameAscii(kind, "snd")) return EntryKind::Sound;
    if (SameAscii(kind, "off")) return EntryKind::Mesh;
    return EntryKind::Other;
}
