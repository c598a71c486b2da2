// SetupGLV: the start of a full-screen run's graphics. Sets the display mode,
// creates the GL view on the form and measures the machine against the
// module's requirements, writing each step into an off-screen status log
// that is drawn on the form when something failed.
#pragma once

#include "framework/form.h"
#include "glview/display_mode.h"
#include "glview/glv.h"
#include "glview/mode_search.h"
#include "glview/requirements.h"

#include <windows.h>

#include <cstdint>

// What the checks ask of the system. Tests put their own table of modes and
// their own measurements in place of the system's.
struct StartupSystem {
    EnumDisplaySettingsFn enumDisplaySettings;                  // EnumDisplaySettingsA
    LONG(WINAPI* changeDisplaySettings)(DEVMODEA* mode, DWORD flags);  // ChangeDisplaySettingsA
    std::uint64_t (*readTimestamp)();                           // ReadTimestamp
    void (*pause)();                                            // Sleep(1000) of the clock check
    std::uint64_t (*totalPhysicalMemory)();                     // bytes, from GlobalMemoryStatusEx
};

const StartupSystem& SystemStartup();

// Stores the new view in *view as soon as it is made, and the throughput
// figure in *figure when the throughput test has run. Returns whether every
// check passed. Raises "Selected resolution not found!" and "Change
// resolution failed!" to the caller, with nothing drawn.
bool SetupGLV(GLV** view, TForm* control, Requirements& requirements, DisplayMode& mode,
              std::int32_t* figure, const StartupSystem& system = SystemStartup());
