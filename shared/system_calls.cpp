#include "shared/system_calls.h"

#include "shared/opengl_driver_file.h"
#include "shared/power_settings.h"
#include "shared/timestamp.h"
#include "shared/wallpaper_calls.h"

#include <shellapi.h>  // the error value only: nothing of shell32 is linked

#include <cstring>
#include <ctime>
#include <exception>
#include <iterator>
#include <utility>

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

std::uint32_t SystemTicks()
{
    return GetTickCount();
}

// ShellExecuteW without shell32 at start-up: the settings dialog's link is
// its one user, and shell32 with its dependencies would otherwise be loaded
// into every full-screen and preview run. Loaded on first use, from the
// system folder only, never from the executable's or the current folder.
HINSTANCE WINAPI ShellExecuteOnDemand(HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                                      LPCWSTR directory, INT show)
{
    using ShellExecuteFn = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    static const HMODULE shell = LoadLibraryExA("shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    static const auto shellExecute = shell ? reinterpret_cast<ShellExecuteFn>(reinterpret_cast<void*>(
                                                 GetProcAddress(shell, "ShellExecuteW")))
                                           : nullptr;
    if (!shellExecute) return reinterpret_cast<HINSTANCE>(INT_PTR(SE_ERR_DLLNOTFOUND));
    return shellExecute(window, operation, file, parameters, directory, show);
}

// The list EnumDisplayMonitors fills, and what stopped it: no exception may
// cross the system's C code between the callback and its caller.
struct MonitorList {
    std::vector<DisplayMonitor> monitors;
    std::exception_ptr failure;
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    MonitorList& list = *reinterpret_cast<MonitorList*>(data);
    MONITORINFOEXA info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    try {
        // The name is a fixed array; a driver need not end it.
        const std::string device(info.szDevice, strnlen(info.szDevice, sizeof info.szDevice));
        list.monitors.push_back({info.rcMonitor, (info.dwFlags & MONITORINFOF_PRIMARY) != 0, device});
    } catch (...) {
        list.failure = std::current_exception();
        return FALSE;
    }
    return TRUE;
}

std::vector<DisplayMonitor> SystemMonitors()
{
    MonitorList list;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&list));
    if (list.failure) std::rethrow_exception(list.failure);
    return std::move(list.monitors);
}

std::uint64_t SteadyMicroseconds()
{
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return std::uint64_t(count.QuadPart / frequency) * 1000000 +
           std::uint64_t(count.QuadPart % frequency) * 1000000 / std::uint64_t(frequency);
}

// A waitable timer of the finest resolution the system has (Windows 10
// 1803 and later), or of the ordinary one; made once, kept for the process.
HANDLE FrameTimer()
{
    constexpr DWORD kHighResolution = 0x2;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
    static const HANDLE timer = [] {
        HANDLE fine = CreateWaitableTimerExW(nullptr, nullptr, kHighResolution, TIMER_ALL_ACCESS);
        return fine ? fine : CreateWaitableTimerW(nullptr, FALSE, nullptr);
    }();
    return timer;
}

void WaitForMomentOrMessage(std::uint64_t moment)
{
    const std::uint64_t now = SteadyMicroseconds();
    if (moment <= now) return;
    HANDLE timer = FrameTimer();
    LARGE_INTEGER due;
    due.QuadPart = -LONGLONG((moment - now) * 10);  // relative, in 100 ns
    if (timer && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE))
        MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    else
        MsgWaitForMultipleObjectsEx(0, nullptr, DWORD((moment - now + 999) / 1000), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
}

bool SetSwapInterval(int refreshes)
{
    using SwapIntervalFn = BOOL(WINAPI*)(int);
    const auto swapInterval = reinterpret_cast<SwapIntervalFn>(
        reinterpret_cast<void (*)()>(wglGetProcAddress("wglSwapIntervalEXT")));
    return swapInterval && swapInterval(refreshes);
}

// The session notifications come from wtsapi32, loaded on first use from
// the system folder only, never from the executable's or the current folder.
HMODULE SessionLibrary()
{
    static const HMODULE sessions = LoadLibraryExA("wtsapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return sessions;
}

template <class Function>
Function SessionCall(const char* name)
{
    const HMODULE sessions = SessionLibrary();
    return sessions ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(sessions, name)))
                    : nullptr;
}

void WatchMachineEvents(HWND window, bool watch)
{
    static const GUID* const settings[] = {&kPowerSource, &kPowerSavingStatus};
    // The settings', then the displays' state.
    static HPOWERNOTIFY notifications[std::size(settings) + 1] = {};
    using RegisterFn = BOOL(WINAPI*)(HWND, DWORD);
    using UnregisterFn = BOOL(WINAPI*)(HWND);
    constexpr DWORD kThisSession = 0;  // NOTIFY_FOR_THIS_SESSION
    if (watch) {
        for (std::size_t i = 0; i < std::size(settings); ++i)
            notifications[i] =
                RegisterPowerSettingNotification(window, settings[i], DEVICE_NOTIFY_WINDOW_HANDLE);
        notifications[std::size(settings)] = WatchDisplayState(window, RegisterPowerSettingNotification);
        if (const auto registerSession = SessionCall<RegisterFn>("WTSRegisterSessionNotification"))
            registerSession(window, kThisSession);
        return;
    }
    for (HPOWERNOTIFY& notification : notifications) {
        if (notification) UnregisterPowerSettingNotification(notification);
        notification = nullptr;
    }
    if (const auto unregisterSession = SessionCall<UnregisterFn>("WTSUnRegisterSessionNotification"))
        unregisterSession(window);
}

unsigned ClockSeed()
{
    return static_cast<unsigned>(std::time(nullptr));
}

// Neither released nor closed: the mutex lives as long as the process.
bool ClaimMutex(const char* name)
{
    CreateMutexA(nullptr, TRUE, name);
    return GetLastError() != ERROR_ALREADY_EXISTS;
}

// The mutex of another process that lets it go, or ends, within the time
// is owned once the wait is over; the handle stays open for the rest of
// the process as ClaimMutex's does.
bool ClaimMutexWithin(const char* name, DWORD milliseconds)
{
    const HANDLE mutex = CreateMutexA(nullptr, TRUE, name);
    if (GetLastError() != ERROR_ALREADY_EXISTS) return true;
    const DWORD waited = WaitForSingleObject(mutex, milliseconds);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) return true;
    CloseHandle(mutex);
    return false;
}

SystemCalls SystemsOwnCalls()
{
    SystemCalls calls;
    calls.enumDisplaySettings = EnumDisplaySettingsA;
    calls.changeDisplaySettings = ChangeDisplaySettingsA;
    calls.restoreDisplayMode = ChangeDisplaySettingsA;
    calls.readTimestamp = ReadTimestamp;
    calls.pause = PauseOneSecond;
    calls.totalPhysicalMemory = TotalPhysicalMemory;
    calls.tickCount = SystemTicks;
    calls.shellExecute = ShellExecuteOnDemand;
    calls.monitors = SystemMonitors;
    calls.screenDC = [] { return GetDC(nullptr); };
    calls.releaseScreenDC = [](HDC dc) { return ReleaseDC(nullptr, dc); };
    calls.systemMetrics = GetSystemMetrics;
    calls.windowDC = GetDC;
    calls.releaseWindowDC = ReleaseDC;
    calls.isWindow = IsWindow;
    calls.systemParametersInfo = SystemParametersInfoW;
    calls.claimMutex = ClaimMutex;
    calls.setPriorityClass = SetPriorityClass;
    calls.choosePixelFormat = ChoosePixelFormat;
    calls.setPixelFormat = SetPixelFormat;
    calls.createGlContext = wglCreateContext;
    calls.getProcAddress = wglGetProcAddress;
    calls.randomSeed = ClockSeed;
    calls.steadyMicroseconds = SteadyMicroseconds;
    calls.waitForMomentOrMessage = WaitForMomentOrMessage;
    calls.setSwapInterval = SetSwapInterval;
    calls.watchMachineEvents = WatchMachineEvents;
    // The graphics driver's own folder.
    calls.openGlDriverFile = OpenGlDriverFile;
    calls.addDllDirectory = AddDllDirectory;
    // Input that is input, and a preview that waits for the one before it.
    calls.cursorPosition = GetCursorPos;
    calls.claimMutexWithin = ClaimMutexWithin;
    // The desktop Windows gives the saver, and its wallpaper.
    calls.threadDesktopName = ThreadDesktopName;
    calls.shellWallpaper = ShellWallpaper;
    calls.desktopColour = [] { return GetSysColor(COLOR_DESKTOP); };
    calls.pictureSize = PictureFileSize;
    calls.decodePicture = DecodePictureFile;
    return calls;
}

}  // namespace

const SystemCalls& RealSystemCalls()
{
    static const SystemCalls calls = SystemsOwnCalls();
    return calls;
}
