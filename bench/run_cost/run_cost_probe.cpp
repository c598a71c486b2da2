// A full-screen run as kestrune.scr makes it, with its frames counted from
// inside: the product's entry (RunKestrune) with the entry's hooks.
//   run_cost_probe.exe paced|unpaced REPORT /s
// "unpaced" draws frames as fast as the machine allows, as runs did before
// they kept the display's pace: a switch only this benchmark reaches.
// REPORT gets, as they happen:
//   turning T   the turning desktop's first frame, at T seconds since 1970
//   frames N S  N turning-desktop frames in the S seconds from one second
//               after the first to the end of the run
#include "host/entry.h"

#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

FILE* report = nullptr;
double firstFrame = 0, lastFrame = 0;
long counted = 0;

double Now()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const ULONGLONG ticks = (ULONGLONG(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // FILETIME counts 100 ns from 1601; the Unix epoch is 11644473600 s later.
    return double(ticks) / 1e7 - 11644473600.0;
}

void CountTurningFrames(RunEffect effect)
{
    if (effect != RunEffect::turningDesktop) return;
    const double now = Now();
    if (firstFrame == 0) {
        firstFrame = now;
        std::fprintf(report, "turning %.6f\n", now);
        std::fflush(report);
    }
    if (now < firstFrame + 1) return;
    ++counted;
    lastFrame = now;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 4) return 2;
    const bool unpaced = std::strcmp(__argv[1], "unpaced") == 0;
    report = std::fopen(__argv[2], "w");
    if (!report) return 2;
    // The saver sees its own command line: the program, then the switches.
    __argv[2] = __argv[0];
    __argv += 2;
    __argc -= 2;

    EntryHooks hooks;
    hooks.fullScreen.unpaced = unpaced;
    hooks.fullScreen.frameShown = CountTurningFrames;
    RunKestrune(RealSystemCalls(), hooks);
    if (counted > 0) std::fprintf(report, "frames %ld %.6f\n", counted, lastFrame - (firstFrame + 1));
    std::fclose(report);
    return 0;
}
