// The Orvanel module's answers to the host: the turning desktop needs the
// desktop picture and a 1024-pixel texture, and has no options of its own.
#include "module/saver_module.h"

std::string SaverName()
{
    return "Orvanel";
}

bool SaverUsesDesktop()
{
    return true;
}

bool SaverHasSoundOption()
{
    return false;
}

Requirements SaverRequirements()
{
    Requirements requirements;
    requirements.minCpuMHz = 350;
    requirements.minRamMB = 50;
    requirements.minTextureSize =
        1024;  // the desktop's texture is never made smaller than 1024 on its longer side
    requirements.minTextureUnits = 1;
    requirements.minTriangleRate = 1000;
    return requirements;
}

bool SaverHasCustomStrings()
{
    return false;
}

void SaverDefaultStrings(TStrings& strings)
{
    strings.Clear();
}

void SaverParseStrings(TStrings&) {}

bool SaverNeedsDataFile()
{
    return false;
}
