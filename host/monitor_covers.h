// The monitors beside the primary one during a full-screen run. Windows
// starts one saver process for all monitors; the intro plays on the primary
// monitor while every other one is covered in black, so that the desktop is
// not left readable there, and input there ends the run as on the form.
// Once the checks have passed, each cover gets a view of its own, on which
// that monitor turns its own desktop.
#pragma once

#include "framework/form.h"
#include "glview/gl_view.h"
#include "shared/system_calls.h"

#include <memory>
#include <vector>

// A black, borderless, topmost window without a cursor over `monitor`,
// shown. Keys, buttons and mouse moves on it raise the form's own input
// events, so they close the run as the form's do.
std::unique_ptr<TForm> CoverMonitor(const TForm& form, const DisplayMonitor& monitor);

// A cover over each monitor but the primary one, in the order of `monitors`.
std::vector<std::unique_ptr<TForm>> CoverOtherMonitors(const TForm& form,
                                                       const std::vector<DisplayMonitor>& monitors);

// Places a cover on its monitor.
void PlaceOn(TForm& cover, const DisplayMonitor& monitor);

// The monitor of `monitors` other than the primary one whose device is
// `device`; null when there is none (it is gone, or it is now the primary).
const DisplayMonitor* OtherMonitorNamed(const std::vector<DisplayMonitor>& monitors,
                                        const std::string& device);

// A double-buffered view on each cover, its context from the system's
// createGlContext; null for a cover whose view cannot be made, which stays
// black. The last view made is left current.
std::vector<std::unique_ptr<GlView>> MakeCoverViews(const std::vector<std::unique_ptr<TForm>>& covers,
                                                    const SystemCalls& system);
