/*
 * Covers the primary screen with a popup whose paint handler fills four coloured quadrants, and
 * tells which colour belongs at a point of a picture of it. Painting and lookup share the same
 * colour constants.
 */
#include "quadrant_backdrop.h"

#include "saver_process.h"

namespace {

const char kClassName[] = "KestruneQuadrantBackdrop";

COLORREF ToColorRef(DWORD rgb)
{
    // A COLORREF keeps red in its lowest byte, so 0xE02828 becomes 0x002828E0.
    return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

LRESULT CALLBACK BackdropProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    // FillRect leaves out the right and bottom edges, so neighbours can share these: at width 1024
    // the left half fills 0 to 511, the right 512 to 1023.
    const LONG midX = client.right / 2, midY = client.bottom / 2;
    const struct {
        RECT area;
        DWORD colour;
    } quadrants[] = {{{0, 0, midX, midY}, QuadrantBackdrop::TopLeft},
                     {{midX, 0, client.right, midY}, QuadrantBackdrop::TopRight},
                     {{0, midY, midX, client.bottom}, QuadrantBackdrop::BottomLeft},
                     {{midX, midY, client.right, client.bottom}, QuadrantBackdrop::BottomRight}};
    for (const auto& q : quadrants) {
        HBRUSH brush = CreateSolidBrush(ToColorRef(q.colour));
        FillRect(dc, &q.area, brush);
        DeleteObject(brush);
    }
    EndPaint(window, &paint);
    return 0;
}

}  // namespace

QuadrantBackdrop::QuadrantBackdrop()
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = BackdropProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);  // fails harmlessly when a backdrop came before
    window_ =
        CreateWindowExA(0, kClassName, "Backdrop", WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                        GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(window_);
    // Sends a pending WM_PAINT straight to BackdropProc, ahead of queued messages.
    UpdateWindow(window_);
    PumpFor(300);
}

QuadrantBackdrop::~QuadrantBackdrop()
{
    if (window_) DestroyWindow(window_);
    PumpFor(50);
}

DWORD QuadrantBackdrop::ColourAt(double x, double y, int width, int height)
{
    // A point on the middle line counts as right or bottom: x = 512 of 1024 is right.
    const bool left = x < width / 2.0, top = y < height / 2.0;
    return top ? (left ? TopLeft : TopRight) : (left ? BottomLeft : BottomRight);
}
