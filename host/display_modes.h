// The display modes a run may switch to: the ones the settings list offers,
// and the mode behind a stored selection.
#pragma once

#include "glview/display_mode.h"
#include "glview/mode_search.h"

#include <string>
#include <vector>

// One mode of the list, and its text there.
struct ListedMode {
    std::string text;
    DisplayMode mode;
};

// At most this many modes are listed.
constexpr int kListedModesMax = 500;

// "1024x768x16", with "  85Hz" appended when the frequency is not 0.
std::string ModeText(const DEVMODEA& mode);

// Every mode of the primary display that `enumerate` lists with more than 8
// bits per pixel and 601 to 1600 pixels wide, in its order, up to `most`.
std::vector<ListedMode> ListDisplayModes(const EnumDisplaySettingsFn& enumerate, int most = kListedModesMax);

// The mode behind the settings' selection: the desktop's own (all zero) for
// item 0, no selection or an item past the list, else listed mode item - 1.
DisplayMode SelectedDisplayMode(const std::vector<ListedMode>& modes, int item);
