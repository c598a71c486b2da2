// kestrune.scr /s on a 16:9 screen (the 1280 x 720 display this test runs
// on, see CMakeLists.txt), with a circle on the desktop: early in the
// turning desktop the circle is still round, not squeezed into the 4:3
// shape of the desktop picture's bitmap.
#include "tests/support/backdrop.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255), kInk = RGB(30, 60, 200);
constexpr DWORD kInkPixel = 0x1E3CC8;  // kInk as a screen pixel, 0x00RRGGBB

// A desktop of the test's own: white, with a blue circle in its middle.
void PaintCircle(HDC dc, const RECT& client)
{
    HBRUSH paper = CreateSolidBrush(kPaper), ink = CreateSolidBrush(kInk);
    FillRect(dc, &client, paper);
    HGDIOBJ oldBrush = SelectObject(dc, ink);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    const int cx = client.right / 2, cy = client.bottom / 2, r = client.bottom / 4;
    Ellipse(dc, cx - r, cy - r, cx + r, cy + r);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(paper);
    DeleteObject(ink);
}

// The circle's bounds on the screen.
RECT CircleOn(const Picture& shot)
{
    return shot.Bounds(ScreenRect(), [](DWORD p) { return IsNear(p, kInkPixel, 48); });
}

TEST(WideScreen, TheTurningDesktopKeepsTheCircleRound)
{
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 720);
    Backdrop backdrop(PaintCircle);
    const RECT onDesktop = CircleOn(ScreenShot());
    ASSERT_NEAR(double(onDesktop.right - onDesktop.left) / (onDesktop.bottom - onDesktop.top), 1.0, 0.02);

    SaverProcess saver("/s");
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitForCaptionStart(form, "Kestrune, ", kChecksEndWithin));
    // The twelve seconds of intro, then the desktop turns: the first
    // picture with the whole circle in it, a degree or two turned.
    PumpFor(kIntroLasts);
    const auto end = std::chrono::steady_clock::now() + kTurningDesktopShowsWithin.Duration();
    Picture shot;
    RECT circle{};
    do {
        PumpFor(200);
        shot = ScreenShot();
        circle = CircleOn(shot);
    } while (circle.bottom - circle.top < 300 && std::chrono::steady_clock::now() < end);
    shot.Save("wide_screen_desktop.bmp");

    const int width = circle.right - circle.left, height = circle.bottom - circle.top;
    ASSERT_GE(height, 300) << "the turning desktop did not show the circle";
    EXPECT_NEAR(double(width) / height, 1.0, 0.04) << width << " x " << height;
}

}  // namespace
