// The user's wallpaper as Windows lays it out on each monitor: what a run
// shows of a desktop it cannot capture.
#pragma once

#include "host/desktop_capture.h"
#include "shared/system_calls.h"

#include <windows.h>

#include <cstdint>
#include <vector>

// The most pixels of a wallpaper's picture that a run decodes: a larger
// frame (or one with a side beyond 65536 pixels) counts as one that cannot
// be read. 64 Mi pixels is a picture of 8192 x 8192, well beyond any
// camera's; no more than a monitor's share of it is ever converted.
constexpr std::uint64_t kMostWallpaperPixels = std::uint64_t(1) << 26;

class DesktopWallpaper {
public:
    // The wallpaper of the run's `monitors`, read once through `system`:
    // the shell's wallpaper interface's choice where it answers, each of
    // the run's monitors showing that of the interface's monitor that
    // covers most of it (they are matched by their areas); otherwise
    // the system's one wallpaper (SPI_GETDESKWALLPAPER) for every monitor,
    // in the position of the user's WallpaperStyle and TileWallpaper
    // (HKEY_CURRENT_USER\Control Panel\Desktop), over the desktop's colour.
    DesktopWallpaper(const SystemCalls& system, const std::vector<DisplayMonitor>& monitors);

    // The picture of the monitor over `area` (in the virtual screen's
    // coordinates; of no size, 1024 x 768): a 32-bit bitmap of its own
    // size, the background colour with the wallpaper laid on it as Windows
    // lays it out there, a span over all the monitors. No wallpaper, one
    // that cannot be read or decoded, of no size or larger than
    // kMostWallpaperPixels: the background colour alone.
    DesktopSnapshot PictureOf(const RECT& area) const;

private:
    const SystemCalls& system_;
    WallpaperChoice choice_;
    // The monitors' bounding area, over which a span lies, and the primary
    // monitor's, whose picture a span shows.
    RECT virtualScreen_;
    RECT primary_;
};
