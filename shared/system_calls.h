// The system calls that tests replace, in one table. RealSystemCalls()
// holds the system's own; a test copies it, puts its own functions in the
// entries it watches or breaks, and hands the copy to what it tests. The
// run, the start-up checks and the animations make these calls through
// the table they were given and nowhere else.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct DisplayMonitor {
    RECT area;  // in the virtual screen's coordinates
    bool primary;
    // The display device's name ("\\.\DISPLAY2"): what tells a monitor
    // from another as the layout changes.
    std::string device;
};

struct SystemCalls {
    // The primary display's modes: enumeration, a change, and the restore
    // at the end of a run (called with null and CDS_FULLSCREEN).
    BOOL(WINAPI* enumDisplaySettings)(LPCSTR device, DWORD index, DEVMODEA* mode);
    LONG(WINAPI* changeDisplaySettings)(DEVMODEA* mode, DWORD flags);
    LONG(WINAPI* restoreDisplayMode)(DEVMODEA* mode, DWORD flags);

    // What the start-up checks measure: the processor's time-stamp counter,
    // the one-second pause of the clock check, and physical memory in bytes.
    std::uint64_t (*readTimestamp)();
    void (*pause)();
    std::uint64_t (*totalPhysicalMemory)();

    // The millisecond tick count the animations step by.
    std::uint32_t (*tickCount)();

    // ShellExecuteW, for the settings dialog's link (an address, or a file
    // whose path may hold any character); a result of 32 or less is a
    // failure.
    HINSTANCE(WINAPI* shellExecute)
    (HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT show);

    // The monitors of the virtual screen.
    std::vector<DisplayMonitor> (*monitors)();

    // What the desktop capture reads: the screen's device context (GetDC
    // of no window) and its release, and the screen's size (SM_CXSCREEN,
    // SM_CYSCREEN).
    HDC(WINAPI* getDC)(HWND window);
    int(WINAPI* releaseDC)(HWND window, HDC dc);
    int(WINAPI* systemMetrics)(int index);

    // SystemParametersInfoW, of which a full-screen run asks whether the
    // saver locks the computer as it ends (SPI_GETSCREENSAVESECURE).
    BOOL(WINAPI* systemParametersInfo)(UINT action, UINT parameter, PVOID value, UINT update);

    // Creates the named mutex, owned by the calling thread, and keeps it for
    // the rest of the process; false when it existed already.
    bool (*claimMutex)(const char* name);

    // The process's priority class, raised for a full-screen run.
    BOOL(WINAPI* setPriorityClass)(HANDLE process, DWORD priorityClass);

    // The rendering context of a view on the other monitors' windows
    // (wglCreateContext); null when none can be made.
    HGLRC(WINAPI* createGlContext)(HDC dc);
    // An extension's entry point as the current context's driver gives it
    // (wglGetProcAddress): valid for that context alone.
    PROC(WINAPI* getProcAddress)(LPCSTR name);

    // The seed of the standard random numbers (the intro's particles, the
    // module's): the clock's seconds, which tests replace with seeds of
    // their own, so that a run can be played again.
    unsigned (*randomSeed)();

    // The frames' pace: a steady clock in microseconds; the wait for a
    // moment on it, which any message arriving for the thread ends early;
    // and the number of refreshes each swap of the current context waits
    // for (wglSwapIntervalEXT), false where the driver has no such setting.
    std::uint64_t (*steadyMicroseconds)();
    void (*waitForMomentOrMessage)(std::uint64_t moment);
    bool (*setSwapInterval)(int refreshes);

    // The power and session notifications that decide whether a run's
    // frames can be seen and what they may cost (the displays' state, the
    // power source, the battery saver; a lock or a disconnected session),
    // sent to `window` as WM_POWERBROADCAST and WM_WTSSESSION_CHANGE:
    // asked for while `watch` is true, given up when it is false.
    void (*watchMachineEvents)(HWND window, bool watch);
};

const SystemCalls& RealSystemCalls();
