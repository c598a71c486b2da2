/*
 * Filters the display's modes into a list and turns a stored item number back into a mode, which
 * holds only while the filter and order stay the same.
 */
#include "host/display_modes.h"

std::string ModeText(const DEVMODEA& mode)
{
    std::string text = std::to_string(mode.dmPelsWidth) + "x" + std::to_string(mode.dmPelsHeight) + "x" +
                       std::to_string(mode.dmBitsPerPel);
    if (mode.dmDisplayFrequency != 0) text += "  " + std::to_string(mode.dmDisplayFrequency) + "Hz";
    return text;
}

std::vector<ListedMode> ListDisplayModes(const EnumDisplaySettingsFn& enumerate, int most)
{
    std::vector<ListedMode> modes;
    // `most` bounds the modes kept, not the indexes tried, so skipped modes use up none of it.
    for (DWORD i = 0; int(modes.size()) < most; ++i) {
        DEVMODEA mode{};
        mode.dmSize = sizeof mode;
        if (!enumerate(nullptr, i, &mode)) break;
        if (mode.dmBitsPerPel <= 8 || mode.dmPelsWidth <= 600 || mode.dmPelsWidth >= 1601) continue;
        DisplayMode listed;
        listed.pelsWidth = std::int32_t(mode.dmPelsWidth);
        listed.pelsHeight = std::int32_t(mode.dmPelsHeight);
        listed.bitsPerPel = std::int32_t(mode.dmBitsPerPel);
        listed.displayFrequency = std::int32_t(mode.dmDisplayFrequency);
        modes.push_back({ModeText(mode), listed});
    }
    return modes;
}

DisplayMode SelectedDisplayMode(const std::vector<ListedMode>& modes, int item)
{
    // Item 3 reads modes[2]; a negative item fails the first test, before the cast could make it a
    // huge index.
    if (item > 0 && item <= int(modes.size())) return modes[size_t(item) - 1].mode;
    return DisplayMode{};
}
