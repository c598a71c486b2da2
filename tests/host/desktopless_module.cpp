// A saver module that does not show the desktop, standing in for the
// Orvanel module's functions: linked into a test, these are the module
// functions the host finds, and the module's own are left out.
#include "module/saver_module.h"

std::string SaverName()
{
    return "Desktopless";
}

bool SaverUsesDesktop()
{
    return false;
}

bool SaverHasSoundOption()
{
    return false;
}

Requirements SaverRequirements()
{
    return Requirements();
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
