// The full-screen run as kestrune.scr starts it, timed from inside: the
// entry is the product's own (RunKestrune), with the idle handler wrapped
// so that the moment the first intro frame has been swapped is seen.
// Writes what it measured to the file named by argument 2:
//   created  the process's creation time (GetProcessTimes)
//   entry    WinMain entered
//   start    the full-screen run's start returned (capture, start-up checks)
//   frame    the first idle call returned: LogoIntroStart and the first
//            LogoIntroFrame ran, and the frame was swapped
//   turning  the idle call that started the turning desktop returned: its
//            texture made and its first frame swapped (0 when the run
//            ended before)
//   turning_call  the seconds that idle call took
//   held_before   WorkingSetSize right before that idle call, in bytes
//   held_after    WorkingSetSize a second of turning later: the picture
//            given up, the GL's texture made
//   peak     PeakWorkingSetSize at the end of the run, in bytes
//   heap_intro    the bytes the program's own heap (the C runtime's) has in
//            use right after the first intro frame: the intro's archive,
//            textures and particles among them
//   heap_turning  the same a second after the turning desktop's first frame
// Times are seconds since 1970 on the system clock, which the driver
// script's clock shares.
#include "framework/application.h"
#include "framework/sysutils.h"
#include "host/entry.h"
#include "host/fullscreen_run.h"

#include <malloc.h>
#include <psapi.h>
#include <windows.h>

#include <cstdio>

namespace {

double Seconds(const FILETIME& time)
{
    const ULONGLONG ticks = (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    // FILETIME counts 100 ns from 1601; the Unix epoch is 11644473600 s later.
    return double(ticks) / 1e7 - 11644473600.0;
}

double Now()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return Seconds(now);
}

struct Moments {
    double created = 0, entry = 0, start = 0, frame = 0, turning = 0, turningCall = 0;
    unsigned long long heldBefore = 0, heldAfter = 0, heapIntro = 0, heapTurning = 0;
};

// The bytes of the C runtime's heap in use: what the program itself holds
// there, beside what Windows (or Wine) and the GL hold elsewhere.
unsigned long long HeapInUse()
{
    _HEAPINFO block{};
    unsigned long long used = 0;
    while (_heapwalk(&block) == _HEAPOK)
        if (block._useflag == _USEDENTRY) used += block._size;
    return used;
}

unsigned long long WorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.WorkingSetSize
                                                                                 : 0;
}

void WriteReport(const char* path, const Moments& moments)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    const bool haveCounters = GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    FILE* file = std::fopen(path, "w");
    if (!file) return;
    std::fprintf(file, "created %.6f\nentry %.6f\nstart %.6f\nframe %.6f\nturning %.6f\nturning_call %.6f\n",
                 moments.created, moments.entry, moments.start, moments.frame, moments.turning,
                 moments.turningCall);
    std::fprintf(file, "held_before %llu\nheld_after %llu\nheap_intro %llu\nheap_turning %llu\n",
                 moments.heldBefore, moments.heldAfter, moments.heapIntro, moments.heapTurning);
    if (haveCounters) std::fprintf(file, "peak %llu\n", (unsigned long long)counters.PeakWorkingSetSize);
    std::fclose(file);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    Moments moments;
    moments.entry = Now();
    FILETIME created, exited, kernel, user;
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        moments.created = Seconds(created);
    const char* reportPath = __argc > 2 ? __argv[2] : nullptr;

    EntryHooks hooks;
    hooks.fullScreenStarted = [&moments](FullScreenRun& run) {
        moments.start = Now();
        // A successful start installed the idle handler; its first call runs
        // the intro's start and first frame.
        if (TIdleEvent hostIdle = Application->OnIdle) {
            Application->OnIdle = [hostIdle, &moments, &run](TObject* sender, bool& done) {
                const double before = Now();
                const unsigned long long heldBefore = moments.turning == 0 ? WorkingSet() : 0;
                hostIdle(sender, done);
                const FullScreenRun::Progress progress = run.Playing();
                if (moments.frame == 0 && progress.started) {
                    moments.frame = Now();
                    moments.heapIntro = HeapInUse();
                }
                if (moments.turning == 0 && progress.effect == RunEffect::turningDesktop &&
                    progress.started) {
                    moments.turning = Now();
                    moments.turningCall = moments.turning - before;
                    moments.heldBefore = heldBefore;
                }
                if (moments.turning != 0 && moments.heldAfter == 0 && Now() > moments.turning + 1) {
                    moments.heldAfter = WorkingSet();
                    moments.heapTurning = HeapInUse();
                }
            };
        }
    };
    RunKestrune(RealSystemCalls(), hooks);
    if (reportPath) WriteReport(reportPath, moments);
    return 0;
}
