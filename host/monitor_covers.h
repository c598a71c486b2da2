// The monitors beside the primary one during a full-screen run. Windows
// starts one saver process for all monitors; the run draws on the primary
// monitor, and every other one is covered in black so that the desktop is
// not left readable there, and input there ends the run as on the form.
#pragma once

#include "framework/controls.h"

#include <windows.h>

#include <memory>
#include <vector>

class TForm1;

struct DisplayMonitor {
    RECT area;  // in the virtual screen's coordinates
    bool primary;
};

// The system's monitors (EnumDisplayMonitors).
std::vector<DisplayMonitor> SystemMonitors();

// A black, borderless, topmost window without a cursor over each monitor
// but the primary one, shown. Keys, buttons and mouse moves on them go to
// the form's handlers, so they close the run as the form's own do.
std::vector<std::unique_ptr<TForm>> CoverOtherMonitors(TForm1& form, const std::vector<DisplayMonitor>& monitors);
