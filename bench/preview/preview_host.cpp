// The preview box of the display settings, as the end-to-end tests stand it
// in: runs a saver program with /p into it for the given seconds, then
// closes the box and waits for the saver to end.
//   usage: preview_host.exe SECONDS PROGRAM
#include "tests/support/saver_process.h"

#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 3) return 2;
    const DWORD seconds = DWORD(std::atoi(__argv[1]));
    PreviewWindow box;
    SaverProcess saver(__argv[2], "/p " + box.Argument(), {});
    PumpFor(seconds * 1000);
    box.Destroy();
    return saver.WaitForExit(10000) == 0 ? 0 : 1;
}
