// Finding the display mode that the settings ask for among the modes the
// display device enumerates, and the status line that reports it.
#pragma once

#include "glview/display_mode.h"

#include <windows.h>

#include <functional>
#include <string>

// EnumDisplaySettingsA, or what stands in for it.
using EnumDisplaySettingsFn = std::function<BOOL(LPCSTR device, DWORD index, DEVMODEA* mode)>;

// Up to three passes over the enumeration of the current device, each from
// index 0 and stopping at its first match: width, height, depth and
// frequency; then width, height and depth (the frequency becomes 60); then
// width and height (the depth becomes that of the mode found, the frequency
// 60). Returns the matching record as enumerated. Raises Exception
// "Selected resolution not found!" when no pass matches.
DEVMODEA FindDisplayMode(DisplayMode& mode, const EnumDisplaySettingsFn& enumerate);

// "Using desktop resolution" for a width of 0 or less, else
// "Resolution set to WxHxBITSxFREQ".
std::string ModeLine(const DisplayMode& mode);
