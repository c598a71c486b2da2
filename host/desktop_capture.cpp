#include "host/desktop_capture.h"

#include "framework/canvas.h"

#include <windows.h>

#include <memory>

namespace {

constexpr int kWidth = 1024;
constexpr int kScreenRows = 768;  // the rows the screen fills
constexpr int kBandRows = 48;     // 16 bands

// Releases the screen's device context however the capture ends.
struct ScreenDC {
    explicit ScreenDC(const SystemCalls& calls) : system(calls), dc(calls.getDC(nullptr)) {}
    ~ScreenDC()
    {
        if (dc) system.releaseDC(nullptr, dc);
    }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;

    const SystemCalls& system;
    const HDC dc;
};

}  // namespace

DesktopSnapshot CaptureDesktop(const SystemCalls& system)
{
    return CaptureMonitor(system,
                          RECT{0, 0, system.systemMetrics(SM_CXSCREEN), system.systemMetrics(SM_CYSCREEN)});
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
    const int left = area.left, top = area.top, width = area.right - area.left,
              height = area.bottom - area.top;
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(kWidth, kWidth);

    if (source && width > 0 && height > 0) {
        HDC target = bitmap->Canvas()->Handle();
        // CAPTUREBLT takes layered windows along, as the user sees them.
        if (width == kWidth && height == kScreenRows) {
            // Nothing to scale. Copied in bands of rows: Wine reads each band
            // of the screen from the X server on its own, which is quicker
            // than one full-screen read and leaves no full-screen buffer
            // behind.
            for (int row = 0; row < kScreenRows; row += kBandRows)
                BitBlt(target, 0, row, kWidth, kBandRows, source, left, top + row, SRCCOPY | CAPTUREBLT);
        } else {
            SetStretchBltMode(target, HALFTONE);
            SetBrushOrgEx(target, 0, 0, nullptr);
            StretchBlt(target, 0, 0, kWidth, kScreenRows, source, left, top, width, height,
                       SRCCOPY | CAPTUREBLT);
        }
        GdiFlush();
    }

    bitmap->SetPixelFormat(pf24bit);
    bitmap->Dormant();
    return bitmap;
}
