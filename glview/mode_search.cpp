/*
 * Walks the device's modes up to three times, comparing fewer fields each time, writes substitutes
 * for the fields no longer compared into the caller's mode, and words a mode as a status line.
 */
#include "glview/mode_search.h"

#include "framework/sysutils.h"

namespace {

enum class Match { all, sizeAndDepth, size };

bool Matches(const DEVMODEA& found, const DisplayMode& mode, Match match)
{
    if (found.dmPelsWidth != DWORD(mode.pelsWidth) || found.dmPelsHeight != DWORD(mode.pelsHeight))
        return false;
    if (match == Match::size) return true;
    if (found.dmBitsPerPel != DWORD(mode.bitsPerPel)) return false;
    return match == Match::sizeAndDepth || found.dmDisplayFrequency == DWORD(mode.displayFrequency);
}

bool Search(const DisplayMode& mode, const EnumDisplaySettingsFn& enumerate, Match match, DEVMODEA& found)
{
    for (DWORD index = 0;; ++index) {
        // The record is zeroed each round so that no field of the mode before it survives, and the
        // call needs dmSize set beforehand.
        found = DEVMODEA{};
        found.dmSize = sizeof(DEVMODEA);
        if (!enumerate(nullptr, index, &found)) return false;
        if (Matches(found, mode, match)) return true;
    }
}

}  // namespace

DEVMODEA FindDisplayMode(DisplayMode& mode, const EnumDisplaySettingsFn& enumerate)
{
    DEVMODEA found;
    if (Search(mode, enumerate, Match::all, found)) return found;
    if (Search(mode, enumerate, Match::sizeAndDepth, found)) {
        // Only mode changes, not the record: asked for 75 Hz where the first match has 85, mode
        // ends with 60 and the returned record keeps 85.
        mode.displayFrequency = 60;
        return found;
    }
    if (Search(mode, enumerate, Match::size, found)) {
        mode.bitsPerPel = std::int32_t(found.dmBitsPerPel);
        mode.displayFrequency = 60;
        return found;
    }
    throw Exception("Selected resolution not found!");
}

std::string ModeLine(const DisplayMode& mode)
{
    if (mode.pelsWidth <= 0) return "Using desktop resolution";
    return Format("Resolution set to %dx%dx%dx%d", int(mode.pelsWidth), int(mode.pelsHeight),
                  int(mode.bitsPerPel), int(mode.displayFrequency));
}
