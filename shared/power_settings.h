// The power settings whose changes a full-screen run watches, as Windows
// names them (WM_POWERBROADCAST's PBT_POWERSETTINGCHANGE carries one with
// its new value, a DWORD).
#pragma once

#include <windows.h>

// Whether the displays of the session the program runs in are on (1),
// dimmed (2) or off (0): those of its remote connection for a remote
// session. Windows 8 and later.
constexpr GUID kSessionDisplayStatus = {
    0x2b84c20e, 0xad23, 0x4ddf, {0x93, 0xdb, 0x05, 0xff, 0xbd, 0x7e, 0xfc, 0xa5}};
// The same for the console's displays, whatever session is on them.
constexpr GUID kConsoleDisplayState = {
    0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
// Mains (0), a battery (1) or a short-term source such as a UPS (2).
constexpr GUID kPowerSource = {0x5d3e9a59, 0xe9d5, 0x4b00, {0xa6, 0xbd, 0xff, 0x34, 0xff, 0x51, 0x65, 0x48}};
// Whether the battery saver is on (1) or off (0).
constexpr GUID kPowerSavingStatus = {
    0xe00958c0, 0xc213, 0x4ace, {0xac, 0x77, 0xfe, 0xcc, 0xed, 0x2e, 0xee, 0xa5}};

// RegisterPowerSettingNotification's shape.
using RegisterPowerSetting = HPOWERNOTIFY(WINAPI*)(HANDLE recipient, LPCGUID setting, DWORD flags);

// Asks `registerSetting` for the displays' state, sent to `window`: the
// session's own where the system has it, the console's otherwise. The
// notification's handle, null where neither could be asked for.
HPOWERNOTIFY WatchDisplayState(HWND window, RegisterPowerSetting registerSetting);
