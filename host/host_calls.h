// Calls the host makes through pointers, so that tests can watch them or
// make them fail: the display-mode restore at teardown, the link's
// ShellExecuteA, and the start of the logo intro in the first full-screen
// idle call.
#pragma once

#include "glview/glv.h"

#include <windows.h>
#include <shellapi.h>

extern decltype(&ChangeDisplaySettingsA) restoreDisplayMode;  // ChangeDisplaySettingsA
extern decltype(&ShellExecuteA) openAddress;                  // ShellExecuteA
extern void (*startLogoIntro)(GLV* view);                     // LogoIntroStart
