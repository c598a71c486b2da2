// The saver's stored settings as the end-to-end tests put them in place.
#pragma once

#include <windows.h>

#include <functional>

extern const char kSettingsKey[];  // under HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER

// Removes the settings from both roots.
void ForgetSettings();
// Stores a mode list entry (0: the desktop resolution), the sound box ticked
// and no custom strings under HKEY_LOCAL_MACHINE; false when that failed.
bool StoreSettings(DWORD resolution);

// The first mode the settings dialog lists for which `match` holds, and its
// entry in the list (1 for the first); entry 0 when no listed mode matches.
// The list leaves out 8-bit modes and widths of 600 or less and 1601 or more.
struct ModeInList {
    DWORD entry = 0;
    DEVMODEA mode{};
};
ModeInList FindListedMode(const std::function<bool(const DEVMODEA&)>& match);

// A mode of the current size in another depth, as the settings list it.
struct OtherDepth {
    DWORD entry = 0;  // 1 for the first mode the list shows; 0 when the display offers none
    DWORD bitsPerPel = 0;
};
OtherDepth ModeOfAnotherDepth();

// The display's bits per pixel now, as this process sees it.
DWORD CurrentBitsPerPel();
