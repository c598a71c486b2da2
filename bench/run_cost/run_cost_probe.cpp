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

double Now()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const ULONGLONG ticks = (ULONGLONG(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // FILETIME counts 100 ns from 1601; the Unix epoch is 11644473600 s later.
    return double(ticks) / 1e7 - 11644473600.0;
}

// The turning desktop's frames: the moment of its first (0 before it), and
// those from one second after it, counted, with the moment of the last.
struct TurningFrames {
    FILE* report = nullptr;
    double first = 0, last = 0;
    long counted = 0;
};

void CountTurningFrames(RunEffect effect, TurningFrames& frames)
{
    if (effect != RunEffect::turningDesktop) return;
    const double now = Now();
    if (frames.first == 0) {
        frames.first = now;
        std::fprintf(frames.report, "turning %.6f\n", now);
        std::fflush(frames.report);
    }
    if (now < frames.first + 1) return;
    ++frames.counted;
    frames.last = now;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 4) return 2;
    const bool unpaced = std::strcmp(__argv[1], "unpaced") == 0;
    TurningFrames frames;
    frames.report = std::fopen(__argv[2], "w");
    if (!frames.report) return 2;
    // The saver sees its own command line: the program, then the switches.
    __argv[2] = __argv[0];
    __argv += 2;
    __argc -= 2;

    EntryHooks hooks;
    hooks.fullScreen.unpaced = unpaced;
    hooks.fullScreen.frameShown = [&frames](RunEffect effect) { CountTurningFrames(effect, frames); };
    RunKestrune(RealSystemCalls(), hooks);
    if (frames.counted > 0)
        std::fprintf(frames.report, "frames %ld %.6f\n", frames.counted, frames.last - (frames.first + 1));
    std::fclose(frames.report);
    return 0;
}
