// Pixel densities. The calls that give a monitor's own density are looked
// up when first needed, so that the program still starts on a system that
// lacks them.
#include "framework/pixel_density.h"

namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using GetDpiForMonitorCall = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
const int kEffectiveDensity = 0;  // MDT_EFFECTIVE_DPI

template <typename Call>
Call Lookup(HMODULE module, const char* name)
{
    return module ? reinterpret_cast<Call>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
                  : nullptr;
}

int ScreenPixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int pixels = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignPixelsPerInch;
    if (screen) ReleaseDC(nullptr, screen);
    return pixels > 0 ? pixels : kDesignPixelsPerInch;
}

}  // namespace

int WindowPixelsPerInch(HWND window)
{
    static const auto forWindow =
        Lookup<GetDpiForWindowCall>(GetModuleHandleA("user32.dll"), "GetDpiForWindow");
    if (forWindow) {
        const UINT pixels = forWindow(window);
        if (pixels > 0) return int(pixels);
    }
    // Loaded once and kept, from the system folder only: never from the
    // executable's folder or the current one, which a user may write to.
    static const auto forMonitor = Lookup<GetDpiForMonitorCall>(
        LoadLibraryExA("shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
    const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    UINT x = 0, y = 0;
    if (forMonitor && SUCCEEDED(forMonitor(monitor, kEffectiveDensity, &x, &y)) && y > 0) return int(y);
    return ScreenPixelsPerInch();
}
