#include "shared/system_calls.h"

#include "shared/timestamp.h"

#include <shellapi.h>  // the error value only: nothing of shell32 is linked

#include <exception>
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
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    try {
        list.monitors.push_back({info.rcMonitor, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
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

// Neither released nor closed: the mutex lives as long as the process.
bool ClaimMutex(const char* name)
{
    CreateMutexA(nullptr, TRUE, name);
    return GetLastError() != ERROR_ALREADY_EXISTS;
}

SystemCalls SystemsOwnCalls()
{
    SystemCalls calls{};
    calls.enumDisplaySettings = EnumDisplaySettingsA;
    calls.changeDisplaySettings = ChangeDisplaySettingsA;
    calls.restoreDisplayMode = ChangeDisplaySettingsA;
    calls.readTimestamp = ReadTimestamp;
    calls.pause = PauseOneSecond;
    calls.totalPhysicalMemory = TotalPhysicalMemory;
    calls.tickCount = SystemTicks;
    calls.shellExecute = ShellExecuteOnDemand;
    calls.monitors = SystemMonitors;
    calls.getDC = GetDC;
    calls.releaseDC = ReleaseDC;
    calls.systemMetrics = GetSystemMetrics;
    calls.claimMutex = ClaimMutex;
    calls.setPriorityClass = SetPriorityClass;
    calls.createGlContext = wglCreateContext;
    return calls;
}

}  // namespace

const SystemCalls& RealSystemCalls()
{
    static const SystemCalls calls = SystemsOwnCalls();
    return calls;
}
