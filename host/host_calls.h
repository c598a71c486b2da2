// Calls the host makes through pointers, so that tests can watch them or
// make them fail: the display-mode restore at teardown, the link's
// ShellExecuteA, and the start of the logo intro in the first full-screen
// idle call.
#pragma once

#include <windows.h>
#include <shellapi.h>

class GLV;

extern decltype(&ChangeDisplaySettingsA) restoreDisplayMode;  // ChangeDisplaySettingsA
extern decltype(&ShellExecuteA) openAddress;                  // ShellExecuteA
extern void (*startLogoIntro)(GLV* view);                     // LogoIntroStart
