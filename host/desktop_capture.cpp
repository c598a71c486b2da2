#include "host/desktop_capture.h"

#include "framework/canvas.h"

#include <windows.h>

#include <memory>

namespace {

// Releases the screen's device context however the capture ends.
struct ScreenDC {
    HDC dc = GetDC(nullptr);
    ~ScreenDC() { if (dc) ReleaseDC(nullptr, dc); }
};

}  // namespace

TBitmap* CaptureDesktop()
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);

    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(1024, 1024);

    ScreenDC screen;
    if (screen.dc && screenWidth > 0 && screenHeight > 0) {
        HDC target = bitmap->Canvas()->Handle();
        SetStretchBltMode(target, HALFTONE);
        SetBrushOrgEx(target, 0, 0, nullptr);
        // CAPTUREBLT takes layered windows along, as the user sees them.
        StretchBlt(target, 0, 0, 1024, 768, screen.dc, 0, 0, screenWidth, screenHeight,
                   SRCCOPY | CAPTUREBLT);
        GdiFlush();
    }

    bitmap->SetPixelFormat(pf24bit);
    bitmap->Dormant();
    return bitmap.release();
}
