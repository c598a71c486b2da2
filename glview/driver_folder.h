// The graphics driver's own folder in the process's DLL search path. The
// process looks for a DLL in System32 and in the folders it adds, never
// beside the executable (host/win_main.cpp); Windows loads a vendor's OpenGL
// driver by the full path its display driver names, and that driver then
// loads the DLLs it keeps beside itself by name, which only its folder
// holds.
#pragma once

#include "shared/system_calls.h"

#include <windows.h>

// Where the process looks for a DLL that it, or a DLL it loaded, loads by
// name, from its entry on (host/win_main.cpp): System32 and the folders it
// adds, never the executable's folder or the current one.
constexpr DWORD kDllSearchFolders = LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_USER_DIRS;

// Adds the folder of the OpenGL driver that the adapter of `dc` names, both
// through `system`, before anything loads that driver for `dc` (its first
// pixel format). Only a full path counts: a drive's ("C:\...") or a share's
// ("\\server\share\..."); a bare file name is one that Windows finds in
// System32, and a relative one would follow the current folder. Each folder
// is added once for the process; where the system names no driver, or the
// folder cannot be added, nothing is added.
void AddDriverFolder(HDC dc, const SystemCalls& system);
