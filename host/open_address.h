// ShellExecuteA without shell32 at start-up: the link of the settings
// dialog is the one user of shell32, which with its dependencies would
// otherwise be loaded into every full-screen and preview run.
#pragma once

#include <windows.h>

// ShellExecuteA of shell32 from the system folder, loaded on first use; a
// result of 32 or less is a failure, as ShellExecuteA's own.
HINSTANCE WINAPI ShellExecuteOnDemand(HWND window, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                                      LPCSTR directory, INT show);
