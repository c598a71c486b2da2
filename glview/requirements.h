// Requirements: what the saver module asks of the machine, which the
// start-up checks measure it against.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Requirements {
    std::int32_t minCpuMHz = 0;
    std::int32_t minRamMB = 0;
    std::int32_t minTextureSize = 0;
    std::int32_t minTextureUnits = 0;
    std::int32_t minTriangleRate = 0;
    std::vector<std::string> requiredExtensions;
};
