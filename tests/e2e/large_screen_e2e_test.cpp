// kestrune.scr /s on a 3840 x 2160 screen (the display this test runs on,
// see CMakeLists.txt): a desktop of that size plays the intro, then turns
// as itself, neither white nor black, and a key ends the run with exit 0.
#include "tests/support/backdrop.h"
#include "tests/support/desktop_input.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(LargeScreen, PlaysTheIntroAndTurnsTheWholeDesktop)
{
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 3840);
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 2160);
    QuadrantBackdrop backdrop;

    SaverProcess saver("/s");
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitForCaptionStart(form, "Kestrune, ", kChecksEndWithin));
    const auto introStarted = std::chrono::steady_clock::now();

    // The intro: the logo lit on black.
    PumpFor(kIntroShowsTheLogo);
    const Picture intro = ScreenShot();
    EXPECT_GT(intro.Count(ScreenRect(), [](DWORD p) { return IsBright(p); }), 2000) << "no intro";
    EXPECT_GT(intro.Count(ScreenRect(), [](DWORD p) { return IsDark(p); }), 3840 * 2160 / 2);

    // The turning desktop: each quadrant's colour about the middle of its
    // quadrant, a few degrees turned.
    while (SecondsSince(introStarted) < kTurnedAFewDegrees.Seconds()) PumpFor(100);
    const Picture turning = ScreenShot();
    turning.Save("large_screen_turning.bmp");
    const struct {
        int x, y;
        DWORD colour;
    } probes[] = {{960, 540, QuadrantBackdrop::TopLeft},
                  {2880, 540, QuadrantBackdrop::TopRight},
                  {960, 1620, QuadrantBackdrop::BottomLeft},
                  {2880, 1620, QuadrantBackdrop::BottomRight}};
    for (const auto& p : probes)
        EXPECT_TRUE(IsNear(turning.At(p.x, p.y), p.colour, 40))
            << "(" << p.x << ", " << p.y << ") shows " << std::hex << turning.At(p.x, p.y);

    PressKey(VK_SPACE);
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
}

}  // namespace
