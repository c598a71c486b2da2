/*
 * Puts the saver's registry settings into a known state and finds display modes by their place in
 * the settings list. StoreSettings writes the entry number that FindListedMode counts out, and
 * ModeOfAnotherDepth searches that same list for the current size in a different depth.
 */
#include "tests/support/stored_settings.h"

const char kSettingsKey[] = "SOFTWARE\\Tessaloom\\Orvanel";

void ForgetSettings()
{
    // The results are ignored, so a key that does not exist is no error.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSettingsKey);
    RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey);
}

bool StoreSettings(DWORD resolution)
{
    HKEY key;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const DWORD sound = 1;
    // The first write that fails stops the rest; values already written stay, and the caller gets
    // false.
    bool stored =
        RegSetValueExA(key, "resolution", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&resolution),
                       sizeof resolution) == ERROR_SUCCESS &&
        RegSetValueExA(key, "sound", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&sound), sizeof sound) ==
            ERROR_SUCCESS &&
        RegSetValueExA(key, "customize", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1) == ERROR_SUCCESS;
    RegCloseKey(key);
    return stored;
}

namespace {

DEVMODEA CurrentMode()
{
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
    return mode;
}

}  // namespace

DWORD CurrentBitsPerPel()
{
    return CurrentMode().dmBitsPerPel;
}

ModeInList FindListedMode(const std::function<bool(const DEVMODEA&)>& match)
{
    ModeInList found;
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    for (DWORD i = 0; EnumDisplaySettingsA(nullptr, i, &mode); ++i) {
        if (mode.dmBitsPerPel <= 8 || mode.dmPelsWidth <= 600 || mode.dmPelsWidth >= 1601) continue;
        // Only modes that pass the filter are counted: with an 8-bit mode, then 640 and 800 wide
        // ones in 32 bits, a match on the 800 gives entry 2, not 3.
        ++found.entry;
        if (match(mode)) {
            found.mode = mode;
            return found;
        }
    }
    // By now found.entry holds the number of listed modes, so a fresh result is returned to give
    // entry 0.
    return ModeInList{};
}

OtherDepth ModeOfAnotherDepth()
{
    const DEVMODEA current = CurrentMode();
    const ModeInList found = FindListedMode([&](const DEVMODEA& mode) {
        return mode.dmPelsWidth == current.dmPelsWidth && mode.dmPelsHeight == current.dmPelsHeight &&
               mode.dmBitsPerPel != current.dmBitsPerPel;
    });
    OtherDepth other;
    if (found.entry) {
        other.entry = found.entry;
        other.bitsPerPel = found.mode.dmBitsPerPel;
    }
    return other;
}
