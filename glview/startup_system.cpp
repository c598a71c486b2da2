// The system's own answers to what the start-up checks ask.
#include "glview/setup_glv.h"

#include "shared/shared.h"

namespace {

void PauseOneSecond()
{
    Sleep(1000);
}

// The quantity GlobalMemoryStatus reports as dwTotalPhys, read through the
// Ex call, which does not cap it at 4 GiB.
std::uint64_t TotalPhysicalMemory()
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status)) return 0;
    return status.ullTotalPhys;
}

const StartupSystem kSystem = {
    EnumDisplaySettingsA, ChangeDisplaySettingsA, ReadTimestamp, PauseOneSecond, TotalPhysicalMemory,
};

}  // namespace

const StartupSystem& SystemStartup()
{
    return kSystem;
}
