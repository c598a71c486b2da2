#include "host/desktop_capture.h"

#include "framework/canvas.h"

#include <windows.h>

#include <algorithm>
#include <memory>

namespace {

// Wine reads each band of the screen from the X server on its own, which
// takes a fraction of one read of the whole screen (a quarter at 3840 x
// 2160, a third at 1920 x 1080) and leaves no screen-sized buffer behind.
constexpr int kBandRows = 128;

// Releases the screen's device context however the capture ends.
struct ScreenDC {
    explicit ScreenDC(const SystemCalls& calls) : system(calls), dc(calls.screenDC()) {}
    ~ScreenDC()
    {
        if (dc) system.releaseScreenDC(dc);
    }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;

    const SystemCalls& system;
    const HDC dc;
};

}  // namespace

RECT PrimaryScreenArea(const SystemCalls& system)
{
    return {0, 0, system.systemMetrics(SM_CXSCREEN), system.systemMetrics(SM_CYSCREEN)};
}

DesktopSnapshot CaptureMonitor(const SystemCalls& system, const RECT& area)
{
    ScreenDC screen(system);
    const int width = area.right - area.left, height = area.bottom - area.top;
    const float aspect = width > 0 && height > 0 ? float(width) / float(height) : 4.0f / 3.0f;
    return {CaptureDesktopFrom(screen.dc, area), aspect};
}

std::unique_ptr<TBitmap> CaptureDesktopFrom(HDC source, const RECT& area)
{
    if (!source) return nullptr;
    const int width = area.right - area.left, height = area.bottom - area.top;
    const bool hasSize = width > 0 && height > 0;
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(hasSize ? width : 1024, hasSize ? height : 768);

    if (hasSize) {
        HDC target = bitmap->Canvas()->Handle();
        // CAPTUREBLT takes layered windows along, as the user sees them.
        for (int row = 0; row < height; row += kBandRows)
            if (!BitBlt(target, 0, row, width, std::min(kBandRows, height - row), source, area.left,
                        area.top + row, SRCCOPY | CAPTUREBLT))
                return nullptr;
        GdiFlush();
    }

    bitmap->Dormant();
    return bitmap;
}
