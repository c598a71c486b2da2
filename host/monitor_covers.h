// The monitors beside the primary one during a full-screen run. Windows
// starts one saver process for all monitors; the run draws on the primary
// monitor, and every other one is covered in black so that the desktop is
// not left readable there, and input there ends the run as on the form.
#pragma once

#include "framework/form.h"
#include "shared/system_calls.h"

#include <memory>
#include <vector>

// A black, borderless, topmost window without a cursor over each monitor
// but the primary one, shown. Keys, buttons and mouse moves on them raise
// the form's own input events, so they close the run as the form's do.
std::vector<std::unique_ptr<TForm>> CoverOtherMonitors(const TForm& form,
                                                       const std::vector<DisplayMonitor>& monitors);
