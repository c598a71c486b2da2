// The display modes offered in the settings: the list items and the table
// rows behind them.
#pragma once

#include "framework/controls.h"
#include "glview/display_mode.h"
#include "glview/mode_search.h"

#include <string>
#include <vector>

// "1024x768x16", with "  85Hz" appended when the frequency is not 0.
std::string ModeText(const DEVMODEA& mode);

// Adds every mode of the primary display that `enumerate` lists with more
// than 8 bits per pixel and 601 to 1600 pixels wide, in its order, to `list`
// and as a row to `table`; stops at `rows` rows, so list and table stay
// parallel. Returns the number of rows added.
int FillModeList(TComboBox& list, std::vector<DisplayMode>& table, int rows, EnumDisplaySettingsFn enumerate);
