// The pictures of a run's monitors, each taken once at the start of the
// run. Windows starts a saver that locks the computer on a desktop of its
// own, which shows none of the user's windows: there the run shows the
// user's wallpaper instead, as it does wherever the screen cannot be read.
#pragma once

#include "host/desktop_capture.h"
#include "host/desktop_wallpaper.h"
#include "shared/system_calls.h"

#include <windows.h>

#include <optional>
#include <vector>

class DesktopPictures {
public:
    // For the run's `monitors`, asking `system` once which desktop the
    // run's thread is on.
    DesktopPictures(const SystemCalls& system, std::vector<DisplayMonitor> monitors);
    DesktopPictures(const DesktopPictures&) = delete;
    DesktopPictures& operator=(const DesktopPictures&) = delete;

    // The picture of the monitor over `area`: the screen as it is, where
    // the run is on the user's own desktop ("Default"; a desktop whose name
    // cannot be read counts as the user's) and the screen can be read;
    // otherwise the user's wallpaper as Windows lays it out on that
    // monitor, read for every monitor at the first need of it.
    DesktopSnapshot Of(const RECT& area);
    // The primary monitor's: the screen of SM_CXSCREEN x SM_CYSCREEN.
    DesktopSnapshot Primary();

private:
    const SystemCalls& system_;
    const std::vector<DisplayMonitor> monitors_;
    const bool onUsersDesktop_;
    std::optional<DesktopWallpaper> wallpaper_;
};
