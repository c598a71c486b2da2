// DisplayMode: a display mode as the settings choose it. A pelsWidth of 0
// keeps the desktop's mode.
#pragma once

#include <cstdint>

struct DisplayMode {
    std::int32_t pelsWidth = 0;
    std::int32_t pelsHeight = 0;
    std::int32_t bitsPerPel = 0;
    std::int32_t displayFrequency = 0;  // 0: the driver's default rate
};
