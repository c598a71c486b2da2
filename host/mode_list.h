// The display modes offered in the settings: the list items and the table
// rows behind them.
#pragma once

#include "framework/controls.h"
#include "glview/display_mode.h"

#include <functional>
#include <string>

// Display mode number i of the primary display; false past the last one.
using ModeSource = std::function<bool(DWORD i, DEVMODEA& mode)>;

// The system's own modes (EnumDisplaySettingsA).
bool SystemDisplayMode(DWORD i, DEVMODEA& mode);

// "1024x768x16", with "  85Hz" appended when the frequency is not 0.
std::string ModeText(const DEVMODEA& mode);

// Adds every mode of more than 8 bits per pixel and 601 to 1600 pixels wide,
// in the source's order, to `list` and to table rows 0, 1, ...; stops when
// the `rows` rows are full, so list and table stay parallel. Returns the
// number of rows filled.
int FillModeList(TComboBox& list, DisplayMode* table, int rows, const ModeSource& source);
