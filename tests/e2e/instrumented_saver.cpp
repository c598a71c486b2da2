// kestrune.scr's own entry with instruments, for end-to-end runs that must
// see inside the saver's process: Wine shows a display-mode change only to
// the process that made it, and an allocation can only fail on purpose from
// inside.
//
//   instrumented_saver.exe FAULT REPORT SWITCH...
//
// FAULT is one of
//   none      the run as it is
//   monitors  the start runs out of memory listing the monitors, right
//             after the desktop capture and before the start-up checks
//   picture   the intro's picture cannot be allocated
//   texture   the turning desktop's texture cannot be made: the allocation
//             of the object that makes it fails, at the end of the intro
//   frames    the run as it is, its turning desktop's frames counted
// REPORT is a file that gets one line per event, as it happens:
//   before B   the display's bits per pixel when the process started
//   mode B     the bits per pixel changed to B
//   restore    the teardown restores the display mode
//   box B      an error box came up, with the display at B bits per pixel
//   after B    the bits per pixel once the process's teardown is over
//   rate R     frames per second of the turning desktop, counted over three
//              seconds from its second second on (with "frames")
// The remaining arguments are the saver's command line.
#include "content/desktop_texture.h"
#include "host/entry.h"
#include "shared/system_calls.h"
#include "tests/support/allocation_fault.h"

#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {

// The report. The box's hook procedure and the last line's function at exit
// write it too, and the system gives them no state of their own, so the
// file is the program's.
FILE* report = nullptr;

void Report(const char* event, DWORD bits)
{
    std::fprintf(report, "%s %lu\n", event, static_cast<unsigned long>(bits));
    std::fflush(report);
}

DWORD BitsPerPixel()
{
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
    return mode.dmBitsPerPel;
}

// Watches the display mode from a thread of its own.
DWORD WINAPI WatchTheMode(void*)
{
    DWORD bits = BitsPerPixel();
    for (;;) {
        const DWORD now = BitsPerPixel();
        if (now != bits) Report("mode", bits = now);
        Sleep(10);
    }
}

// Sees the error box come up, on the thread that shows it.
LRESULT CALLBACK WatchForTheBox(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        char name[16] = {};
        GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name);
        if (std::strcmp(name, "#32770") == 0) Report("box", BitsPerPixel());
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LONG WINAPI RestoreAndReport(DEVMODEA* mode, DWORD flags)
{
    std::fprintf(report, "restore\n");
    std::fflush(report);
    return ChangeDisplaySettingsA(mode, flags);
}

std::vector<DisplayMonitor> MonitorsWithoutMemory()
{
    throw std::bad_alloc();
}

// Once the full-screen run has started, the next large allocation is the
// intro's, in the first idle call.
void FailTheIntrosPicture(FullScreenRun&)
{
    FailNextAllocationFrom(512 * 1024);  // the logo's picture as a texture
}

double Seconds()
{
    LARGE_INTEGER frequency, count;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    return double(count.QuadPart) / double(frequency.QuadPart);
}

// Once the intro has shown frames for nearly its twelve seconds, the next
// object of the desktop texture's size fails to be allocated: the intro
// allocates nothing per frame, and the turning desktop makes that object
// first when it starts. `first` is the moment of the intro's first frame,
// 0 before it and -1 once the failure is armed.
void FailTheTexture(RunEffect effect, double& first)
{
    if (effect != RunEffect::intro || first < 0) return;
    const double now = Seconds();
    if (first == 0) first = now;
    if (now < first + 11.8) return;
    FailNextAllocationOf(sizeof(DesktopTexture));
    first = -1;
}

// The turning desktop's frames counted so far: from its first, 0 before
// it; the frames counted, -1 once their rate is reported.
struct TurningFrames {
    double first = 0;
    int counted = 0;
};

// Counts the turning desktop's frames from one second after its first, for
// three seconds, and reports their rate.
void CountTurningFrames(RunEffect effect, TurningFrames& frames)
{
    if (effect != RunEffect::turningDesktop) return;
    const double now = Seconds();
    if (frames.first == 0) frames.first = now;
    if (now < frames.first + 1 || frames.counted < 0) return;
    if (now < frames.first + 4) {
        ++frames.counted;
        return;
    }
    std::fprintf(report, "rate %.1f\n", frames.counted / 3.0);
    std::fflush(report);
    frames.counted = -1;
}

void ReportAfter()
{
    Report("after", BitsPerPixel());
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 4) return 2;
    const std::string fault = __argv[1];
    report = std::fopen(__argv[2], "w");
    if (!report) return 2;
    // The saver sees its own command line: the program, then the switches.
    __argv[2] = __argv[0];
    __argv += 2;
    __argc -= 2;

    Report("before", BitsPerPixel());
    // Runs at exit, after RunKestrune has torn everything down.
    std::atexit(ReportAfter);
    CloseHandle(CreateThread(nullptr, 0, WatchTheMode, nullptr, 0, nullptr));
    SetWindowsHookExA(WH_CBT, WatchForTheBox, nullptr, GetCurrentThreadId());

    SystemCalls system = RealSystemCalls();
    system.restoreDisplayMode = RestoreAndReport;
    if (fault == "monitors") system.monitors = MonitorsWithoutMemory;

    EntryHooks hooks;
    TurningFrames turningFrames;
    double introStarted = 0;
    if (fault == "picture") hooks.fullScreenStarted = FailTheIntrosPicture;
    if (fault == "frames")
        hooks.fullScreen.frameShown = [&turningFrames](RunEffect effect) {
            CountTurningFrames(effect, turningFrames);
        };
    if (fault == "texture")
        hooks.fullScreen.frameShown = [&introStarted](RunEffect effect) {
            FailTheTexture(effect, introStarted);
        };
    RunKestrune(system, hooks);
    return 0;
}
