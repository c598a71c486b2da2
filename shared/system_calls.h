// The system calls that tests replace, in one table. RealSystemCalls()
// holds the system's own; a test copies it, puts its own functions in the
// entries it watches or breaks, and hands the copy to what it tests. An
// entry is a std::function, so a fake can carry its own state (a lambda
// that captures the test's counters or lists): no fake needs a global.
//
// The rule of the table: every call into the system that can fail on a
// user's machine, or whose answer depends on the machine, goes through it,
// and nothing that is given the table makes such a call by itself. That
// is: the displays (their modes, a change and the restore, the monitors,
// the screen's device context and its size); a window's device context,
// its pixel format and the rendering contexts made on it, and the entry
// points a context's driver gives; the processor's counter, the clocks and
// the waits; physical memory; the power and session notifications; the
// screen saver's system parameters; the process's priority and its named
// mutexes; another program's window (the preview window); the shell; the
// pointer's position; the desktop the thread is on, the user's wallpaper
// and the pictures Windows' imaging component decodes; the graphics
// driver's file and the DLL folders the process adds for it.
// What does not: calls on what the process made itself from those answers
// (its own windows, bitmaps, canvases and memory device contexts through
// the framework; GDI and GL calls on a device or rendering context the
// table gave), which behave alike on every machine once made; the
// registry, which a test writes in its own Wine prefix; and the entry's
// first call, which sets where the process's DLLs come from before any
// table exists (host/win_main.cpp).
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct DisplayMonitor {
    RECT area;  // in the virtual screen's coordinates
    bool primary;
    // The display device's name ("\\.\DISPLAY2"): what tells a monitor
    // from another as the layout changes.
    std::string device;
};

// The user's wallpaper as the shell's wallpaper interface names it: the
// picture file of each monitor (none: a plain colour), the monitor by its
// area in the virtual screen; its position (the interface's number for
// centre, tile, stretch, fit, fill or span); the colour behind it.
struct WallpaperChoice {
    struct Monitor {
        RECT area;
        std::wstring file;
    };
    std::vector<Monitor> monitors;
    int position;
    COLORREF background;
};

struct SystemCalls {
    // The primary display's modes: enumeration, a change, and the restore
    // at the end of a run (called with null and CDS_FULLSCREEN).
    std::function<BOOL(LPCSTR device, DWORD index, DEVMODEA* mode)> enumDisplaySettings;
    std::function<LONG(DEVMODEA* mode, DWORD flags)> changeDisplaySettings;
    std::function<LONG(DEVMODEA* mode, DWORD flags)> restoreDisplayMode;

    // What the start-up checks measure: the processor's time-stamp counter,
    // the one-second pause of the clock check, and physical memory in bytes.
    std::function<std::uint64_t()> readTimestamp;
    std::function<void()> pause;
    std::function<std::uint64_t()> totalPhysicalMemory;

    // The millisecond tick count the animations step by.
    std::function<std::uint32_t()> tickCount;

    // ShellExecuteW, for the settings dialog's link (an address, or a file
    // whose path may hold any character); a result of 32 or less is a
    // failure.
    std::function<HINSTANCE(HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                            LPCWSTR directory, INT show)>
        shellExecute;

    // The monitors of the virtual screen.
    std::function<std::vector<DisplayMonitor>()> monitors;

    // What the desktop capture reads: the screen's device context (GetDC
    // of no window) and its release, and the screen's size (SM_CXSCREEN,
    // SM_CYSCREEN).
    std::function<HDC()> screenDC;
    std::function<int(HDC dc)> releaseScreenDC;
    std::function<int(int index)> systemMetrics;

    // A window's own device context (GetDC of the window) and its release:
    // a view's, which the view keeps for its life (its window's class has
    // a device context of its own), and the preview window's.
    std::function<HDC(HWND window)> windowDC;
    std::function<int(HWND window, HDC dc)> releaseWindowDC;
    // Whether a handle is a window now (IsWindow): the preview window is
    // another program's, which may be gone.
    std::function<BOOL(HWND window)> isWindow;

    // SystemParametersInfoW, of which a full-screen run asks whether the
    // saver locks the computer as it ends (SPI_GETSCREENSAVESECURE).
    std::function<BOOL(UINT action, UINT parameter, PVOID value, UINT update)> systemParametersInfo;

    // Creates the named mutex, owned by the calling thread, and keeps it for
    // the rest of the process; false when it existed already.
    std::function<bool(const char* name)> claimMutex;

    // The process's priority class, raised for a full-screen run.
    std::function<BOOL(HANDLE process, DWORD priorityClass)> setPriorityClass;

    // A view's window and its context: the pixel format closest to a
    // descriptor (ChoosePixelFormat, 0 for none), the format given to the
    // window (SetPixelFormat), and a rendering context on its device
    // context (wglCreateContext, null when none can be made).
    std::function<int(HDC dc, const PIXELFORMATDESCRIPTOR* wanted)> choosePixelFormat;
    std::function<BOOL(HDC dc, int format, const PIXELFORMATDESCRIPTOR* wanted)> setPixelFormat;
    std::function<HGLRC(HDC dc)> createGlContext;
    // An extension's entry point as the current context's driver gives it
    // (wglGetProcAddress): valid for that context alone.
    std::function<PROC(LPCSTR name)> getProcAddress;

    // The seed of the standard random numbers (the intro's particles, the
    // module's): the clock's seconds, which tests replace with seeds of
    // their own, so that a run can be played again.
    std::function<unsigned()> randomSeed;

    // The frames' pace: a steady clock in microseconds; the wait for a
    // moment on it, which any message arriving for the thread ends early;
    // and the number of refreshes each swap of the current context waits
    // for (wglSwapIntervalEXT), false where the driver has no such setting.
    std::function<std::uint64_t()> steadyMicroseconds;
    std::function<void(std::uint64_t moment)> waitForMomentOrMessage;
    std::function<bool(int refreshes)> setSwapInterval;

    // The power and session notifications that decide whether a run's
    // frames can be seen and what they may cost (the displays' state, the
    // power source, the battery saver; a lock or a disconnected session),
    // sent to `window` as WM_POWERBROADCAST and WM_WTSSESSION_CHANGE:
    // asked for while `watch` is true, given up when it is false.
    std::function<void(HWND window, bool watch)> watchMachineEvents;

    // Where a view's graphics driver finds the DLLs it keeps beside itself:
    // the file of the OpenGL driver that a device context's adapter names
    // (shared/opengl_driver_file.h), empty where the system names none; and
    // a folder added to the process's DLL search path (AddDllDirectory),
    // null when it was not added.
    std::function<std::wstring(HDC dc)> openGlDriverFile;
    std::function<DLL_DIRECTORY_COOKIE(PCWSTR folder)> addDllDirectory;

    // Input that is input, and a preview that waits for the one before it:
    // where the pointer stands in screen coordinates (GetCursorPos, which
    // fails where the thread's desktop is not the one that takes input);
    // and the named mutex claimed as claimMutex claims it, except that one
    // another process holds is waited for up to `milliseconds` and then
    // owned, also when that process ended without letting it go (an
    // abandoned mutex): false when it is still held after the wait.
    std::function<BOOL(POINT* point)> cursorPosition;
    std::function<bool(const char* name, DWORD milliseconds)> claimMutexWithin;

    // The desktop Windows gives the saver, and the wallpaper a run shows
    // where that is not the user's own or the screen cannot be read: the
    // name of the calling thread's desktop (GetThreadDesktop,
    // GetUserObjectInformationW with UOI_NAME), "Default" for the user's
    // own, empty when it cannot be read; the wallpaper as the shell's
    // wallpaper interface gives it (IDesktopWallpaper), none where that
    // does not answer (before Windows 8, and under Wine), where the
    // system's one wallpaper (systemParametersInfo with
    // SPI_GETDESKWALLPAPER) is shown over the desktop's colour (GetSysColor
    // with COLOR_DESKTOP), here. Pictures are decoded by Windows' imaging
    // component (WIC): the size of a picture file's first frame, 0 x 0 when
    // it cannot be read; and of that frame, its `part` scaled to `scaled`,
    // the pixels of `shown` of the scaled part (32 bits each, rows packed,
    // top first), none when it cannot be decoded.
    std::function<std::wstring()> threadDesktopName;
    std::function<std::optional<WallpaperChoice>()> shellWallpaper;
    std::function<COLORREF()> desktopColour;
    std::function<SIZE(const std::wstring& file)> pictureSize;
    std::function<std::vector<std::uint32_t>(const std::wstring& file, const RECT& part, SIZE scaled,
                                             const RECT& shown)>
        decodePicture;
};

const SystemCalls& RealSystemCalls();
