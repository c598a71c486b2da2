// SetUpGlView: the start of a full-screen run's graphics. Sets the display mode,
// creates the GL view on the form and measures the machine against the
// module's requirements, writing each step into an off-screen status log
// that is drawn on the form when something failed.
#pragma once

#include "framework/form.h"
#include "glview/display_mode.h"
#include "glview/gl_view.h"
#include "glview/mode_search.h"
#include "glview/requirements.h"
#include "shared/system_calls.h"

#include <cstdint>
#include <memory>

// Stores the new view in `view` as soon as it is made, and the throughput
// figure in *figure when the throughput test has run. Returns whether every
// check passed. Raises "Selected resolution not found!" and "Change
// resolution failed!" to the caller, with nothing drawn. The display modes,
// the time-stamp counter, the pause and the memory size come from `system`.
bool SetUpGlView(std::unique_ptr<GlView>& view, TForm* control, const Requirements& requirements,
                 DisplayMode& mode, std::int32_t* figure, const SystemCalls& system);
