/*
 * Fills the settings list with the display modes that pass a width and colour-depth filter, adding
 * an item and its table row together.
 */
#include "host/mode_list.h"

std::string ModeText(const DEVMODEA& mode)
{
    std::string text = std::to_string(mode.dmPelsWidth) + "x" + std::to_string(mode.dmPelsHeight) + "x" +
                       std::to_string(mode.dmBitsPerPel);
    if (mode.dmDisplayFrequency != 0) text += "  " + std::to_string(mode.dmDisplayFrequency) + "Hz";
    return text;
}

int FillModeList(TComboBox& list, std::vector<DisplayMode>& table, int rows, EnumDisplaySettingsFn enumerate)
{
    int filled = 0;
    // i numbers the modes enumerated, filled those accepted: a rejected mode advances only i. The
    // loop ends when filled reaches rows or enumerate reports no further mode.
    for (DWORD i = 0; filled < rows; ++i) {
        DEVMODEA mode{};
        mode.dmSize = sizeof mode;
        if (!enumerate(nullptr, i, &mode)) break;
        if (mode.dmBitsPerPel <= 8 || mode.dmPelsWidth <= 600 || mode.dmPelsWidth >= 1601) continue;
        list.AddItem(ModeText(mode));
        DisplayMode row;
        row.pelsWidth = std::int32_t(mode.dmPelsWidth);
        row.pelsHeight = std::int32_t(mode.dmPelsHeight);
        row.bitsPerPel = std::int32_t(mode.dmBitsPerPel);
        row.displayFrequency = std::int32_t(mode.dmDisplayFrequency);
        table.push_back(row);
        ++filled;
    }
    return filled;
}
