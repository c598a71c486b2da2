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
#include <optional>

// What the start-up checks found.
struct StartupFindings {
    // Whether every check passed.
    bool passed = false;
    // The view on the control, also when a later check failed (its run must
    // still destroy it and put the display's mode back); none when it could
    // not be made.
    std::unique_ptr<GlView> view;
    // The display mode the checks set, as the system lists it; a width of 0
    // for the desktop's own.
    DisplayMode mode;
    // The measured throughput, once its check has run.
    std::optional<std::int32_t> triangleRate;
};

// Sets `mode` and makes the view on `control`, then checks the machine
// against `requirements`. Raises "Selected resolution not found!" and
// "Change resolution failed!" to the caller, with nothing drawn. The
// display modes, the view's device context, pixel format and rendering
// context, the time-stamp counter, the pause, the memory size and the GL's
// entry points come from `system`.
StartupFindings SetUpGlView(TForm* control, const Requirements& requirements, const DisplayMode& mode,
                            const SystemCalls& system);
