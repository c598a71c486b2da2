// The system's own calls behind the table's entries for the desktop the
// saver is given and its wallpaper (system_calls.h says what each answers).
// COM (ole32) and the imaging component (windowscodecs) are loaded on first
// use, from the system folder only, and only by a run that shows the
// wallpaper; each call initialises COM on its thread for itself, in a
// single-threaded apartment, and releases everything it was given.
#pragma once

#include "shared/system_calls.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

std::wstring ThreadDesktopName();
std::optional<WallpaperChoice> ShellWallpaper();
SIZE PictureFileSize(const std::wstring& file);
std::vector<std::uint32_t> DecodePictureFile(const std::wstring& file, const RECT& part, SIZE scaled,
                                             const RECT& shown);
