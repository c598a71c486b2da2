#include "host/mode_list.h"

bool SystemDisplayMode(DWORD i, DEVMODEA& mode)
{
    mode = DEVMODEA{};
    mode.dmSize = sizeof mode;
    return EnumDisplaySettingsA(nullptr, i, &mode) != 0;
}

std::string ModeText(const DEVMODEA& mode)
{
    std::string text = std::to_string(mode.dmPelsWidth) + "x" + std::to_string(mode.dmPelsHeight) +
                       "x" + std::to_string(mode.dmBitsPerPel);
    if (mode.dmDisplayFrequency != 0) text += "  " + std::to_string(mode.dmDisplayFrequency) + "Hz";
    return text;
}

int FillModeList(TComboBox& list, DisplayMode* table, int rows, const ModeSource& source)
{
    int filled = 0;
    DEVMODEA mode;
    for (DWORD i = 0; filled < rows && source(i, mode); ++i) {
        if (mode.dmBitsPerPel <= 8 || mode.dmPelsWidth <= 600 || mode.dmPelsWidth >= 1601) continue;
        list.AddItem(ModeText(mode));
        DisplayMode& row = table[filled++];
        row.pelsWidth = std::int32_t(mode.dmPelsWidth);
        row.pelsHeight = std::int32_t(mode.dmPelsHeight);
        row.bitsPerPel = std::int32_t(mode.dmBitsPerPel);
        row.displayFrequency = std::int32_t(mode.dmDisplayFrequency);
    }
    return filled;
}
