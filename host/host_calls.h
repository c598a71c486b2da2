// Calls the host makes through pointers, so that tests can watch them or
// make them fail: the desktop capture, the monitor list and the start-up
// checks' system calls of a full-screen start, the display-mode restore at
// teardown, the link's ShellExecuteA, and the start of the logo intro in
// the first full-screen idle call.
#pragma once

#include "host/monitor_covers.h"

#include <windows.h>

#include <vector>

class GLV;
class TBitmap;
struct StartupSystem;

extern TBitmap* (*captureDesktop)();                          // CaptureDesktop
extern std::vector<DisplayMonitor> (*displayMonitors)();      // SystemMonitors
extern const StartupSystem* startupSystem;                    // SystemStartup()
extern decltype(&ChangeDisplaySettingsA) restoreDisplayMode;  // ChangeDisplaySettingsA
extern HINSTANCE(WINAPI* openAddress)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);  // ShellExecuteA
extern void (*startLogoIntro)(GLV* view);                     // LogoIntroStart on logoIntro
