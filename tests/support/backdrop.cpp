/*
 * Puts up a topmost-looking popup window whose content a caller's function paints, and recognises
 * one such picture, four coloured quadrants, in screen shots. The constructor shows the window,
 * forces its first paint and pumps messages until it has settled. Later repaints happen only while
 * the test's thread handles messages.
 */
#include "tests/support/backdrop.h"

#include "tests/support/saver_process.h"
#include "tests/support/waits.h"

#include <utility>

namespace {

const char kClassName[] = "KestruneBackdrop";

// The window's painter rides in its user data, given at creation.
LRESULT CALLBACK BackdropProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE comes before any WM_PAINT, so the painter pointer is in place when it is first
    // read.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
    const auto& paint = *reinterpret_cast<const Backdrop::Painter*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    paint(dc, client);
    EndPaint(window, &ps);
    return 0;
}

void PaintQuadrants(HDC dc, const RECT& client)
{
    const LONG midX = client.right / 2, midY = client.bottom / 2;
    const struct {
        RECT area;
        DWORD colour;
    } quadrants[] = {{{0, 0, midX, midY}, QuadrantBackdrop::TopLeft},
                     {{midX, 0, client.right, midY}, QuadrantBackdrop::TopRight},
                     {{0, midY, midX, client.bottom}, QuadrantBackdrop::BottomLeft},
                     {{midX, midY, client.right, client.bottom}, QuadrantBackdrop::BottomRight}};
    for (const auto& q : quadrants) FillWith(dc, q.area, q.colour);
}

}  // namespace

Backdrop::Backdrop(Painter paint)
    : Backdrop(std::move(paint), RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)})
{}

Backdrop::Backdrop(Painter paint, const RECT& area) : paint_(std::move(paint))
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = BackdropProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);  // fails harmlessly when a backdrop came before
    // The window keeps a pointer to paint_ itself, so the object must stay at its address and
    // outlive the window; that is why it cannot be copied.
    window_ = CreateWindowExA(0, kClassName, "Backdrop", WS_POPUP | WS_VISIBLE, area.left, area.top,
                              area.right - area.left, area.bottom - area.top, nullptr, nullptr,
                              GetModuleHandleA(nullptr), &paint_);
    SetForegroundWindow(window_);
    UpdateWindow(window_);
    PumpFor(kOwnWindowSettles);
}

Backdrop::~Backdrop()
{
    if (window_) DestroyWindow(window_);
    PumpFor(kOwnWindowSettles);
}

void FillWith(HDC dc, const RECT& area, DWORD rgb)
{
    // RGB() puts red in the low byte, the reverse of 0x00RRGGBB: 0xE6D228 is split into E6, D2 and
    // 28.
    HBRUSH brush = CreateSolidBrush(RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

QuadrantBackdrop::QuadrantBackdrop() : Backdrop(PaintQuadrants) {}

DWORD QuadrantBackdrop::ColourAt(double x, double y, int width, int height)
{
    const bool left = x < width / 2.0, top = y < height / 2.0;
    return top ? (left ? TopLeft : TopRight) : (left ? BottomLeft : BottomRight);
}

bool QuadrantBackdrop::ShownIn(const Picture& shot)
{
    const int w = shot.width, h = shot.height;
    // The quarter points lie far from the seams, so a small turn leaves them in their quadrants.
    // An 800 x 600 shot is read at x 200 and 600, y 150 and 450.
    for (int qx : {w / 4, 3 * w / 4})
        for (int qy : {h / 4, 3 * h / 4})
            if (!IsNear(shot.At(qx, qy), ColourAt(qx, qy, w, h), 24)) return false;
    return true;
}

bool QuadrantBackdrop::ShowsAfterTheIntro(std::chrono::steady_clock::time_point introStart)
{
    // The limit counts from introStart, not from this call; called after it has passed, this
    // returns false without taking a shot.
    while (SecondsSince(introStart) < kIntroLasts.Seconds() + kTurningDesktopShowsWithin.Seconds()) {
        PumpFor(250);
        if (ShownIn(ScreenShot())) return true;
    }
    return false;
}
