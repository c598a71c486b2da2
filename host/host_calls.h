// Calls the host makes through pointers, so that tests can watch them or
// make them fail: the desktop capture and the start-up checks' system calls
// of a full-screen start, the display-mode restore at teardown, the link's
// ShellExecuteA, and the start of the logo intro in the first full-screen
// idle call.
#pragma once

#include <windows.h>
#include <shellapi.h>

class GLV;
class TBitmap;
struct StartupSystem;

extern TBitmap* (*captureDesktop)();                          // CaptureDesktop
extern const StartupSystem* startupSystem;                    // SystemStartup()
extern decltype(&ChangeDisplaySettingsA) restoreDisplayMode;  // ChangeDisplaySettingsA
extern decltype(&ShellExecuteA) openAddress;                  // ShellExecuteA
extern void (*startLogoIntro)(GLV* view);                     // LogoIntroStart
