// The process entry of kestrune.scr. Every path returns 0.
#include "host/entry.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    RunKestrune();
    return 0;
}
