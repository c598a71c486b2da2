// The module functions through which the host learns what the saver module
// needs, and the Requirements record the module fills.
#pragma once

#include "framework/strings.h"

#include <cstdint>
#include <string>

struct Requirements {
    std::int32_t minCpuMHz = 0;
    std::int32_t minRamMB = 0;
    std::int32_t minTextureSize = 0;
    std::int32_t minTextureUnits = 0;
    std::int32_t minTriangleRate = 0;
    TStringList* requiredExtensions = nullptr;  // created and owned by the host
};

std::string SaverName();
bool SaverUsesDesktop();
bool SaverHasSoundOption();
void SaverRequirements(Requirements& requirements);
bool SaverHasCustomStrings();
void SaverDefaultStrings(TStrings& strings);
void SaverParseStrings(TStrings& strings);
bool SaverNeedsDataFile();
