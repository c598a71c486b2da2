// kestrune.scr /s as Windows starts it after the idle time: the black
// screen, the logo intro, the turning desktop, and the input that ends it.
#include "desktop_input.h"
#include "quadrant_backdrop.h"
#include "saver_process.h"
#include "screen_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

const char kSettingsKey[] = "SOFTWARE\\Tessaloom\\Orvanel";
const char kRunningCaption[] = "Kestrune, ";

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void PumpUntil(Clock::time_point when)
{
    while (Clock::now() < when) PumpFor(10);
}

Clock::time_point After(Clock::time_point start, double seconds)
{
    return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

bool IsBlackScreen(const Picture& shot)
{
    return shot.Count(ScreenRect(), [](DWORD p) { return !IsDark(p, 8); }) == 0;
}

// Whether the screen shows the backdrop's four colours upright, sampled in
// the middle of each quadrant.
bool ShowsQuadrants(const Picture& shot)
{
    const int w = shot.width, h = shot.height;
    for (int qx : {w / 4, 3 * w / 4})
        for (int qy : {h / 4, 3 * h / 4})
            if (!IsNear(shot.At(qx, qy), QuadrantBackdrop::ColourAt(qx, qy, w, h), 24)) return false;
    return true;
}

// The first position, walking from `from` by `step`, whose pixel is near
// `colour`; -1 when none is.
int FirstNear(const std::function<DWORD(int)>& pixelAt, int from, int to, int step, DWORD colour)
{
    for (int i = from; i != to; i += step)
        if (IsNear(pixelAt(i), colour, 40)) return i;
    return -1;
}

// The turn of the captured backdrop on the screen, counter-clockwise in
// degrees, from where its vertical and horizontal quadrant borders cross
// rows and columns 240 pixels from the centre. NaN where a border is not
// found.
struct Turn {
    double fromVerticalBorder, fromHorizontalBorder;
    double centreX, centreY;
};

Turn MeasureTurn(const Picture& shot)
{
    const int cx = shot.width / 2, cy = shot.height / 2, d = 240;
    auto row = [&](int y) { return [&shot, y](int x) { return shot.At(x, y); }; };
    auto column = [&](int x) { return [&shot, x](int y) { return shot.At(x, y); }; };
    // The border lies where the right (lower) quadrant's colour begins.
    const int topX = FirstNear(row(cy - d), cx - 100, cx + 100, 1, QuadrantBackdrop::TopRight);
    const int bottomX = FirstNear(row(cy + d), cx - 100, cx + 100, 1, QuadrantBackdrop::BottomRight);
    const int leftY = FirstNear(column(cx - d), cy - 100, cy + 100, 1, QuadrantBackdrop::BottomLeft);
    const int rightY = FirstNear(column(cx + d), cy - 100, cy + 100, 1, QuadrantBackdrop::BottomRight);
    const double nan = std::nan(""), degrees = 180.0 / 3.14159265358979;
    Turn turn{nan, nan, nan, nan};
    if (topX >= 0 && bottomX >= 0) {
        turn.fromVerticalBorder = std::atan2(bottomX - topX, 2.0 * d) * degrees;
        turn.centreX = (topX + bottomX) / 2.0;
    }
    if (leftY >= 0 && rightY >= 0) {
        turn.fromHorizontalBorder = std::atan2(leftY - rightY, 2.0 * d) * degrees;
        turn.centreY = (leftY + rightY) / 2.0;
    }
    return turn;
}

class FullScreenRun : public ::testing::Test {
protected:
    // No stored settings: the desktop resolution. The pointer rests in a
    // corner, away from where the tests move it.
    void SetUp() override
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSettingsKey);
        MoveMouseTo(GetSystemMetrics(SM_CXSCREEN) - 8, GetSystemMetrics(SM_CYSCREEN) - 8);
        PumpFor(200);
    }
    void TearDown() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSettingsKey); }

    // Starts /s and waits until the start-up checks have passed, which the
    // caption shows; the intro starts on the next idle.
    HWND StartAndWaitForTheIntro(SaverProcess& saver)
    {
        HWND form = WaitForFullScreenForm(saver.Id(), 15000);
        if (!form) return nullptr;
        if (!WaitForCaptionStart(form, kRunningCaption, 15000)) return nullptr;
        return form;
    }
};

TEST_F(FullScreenRun, BlackScreenThenTheIntroThenTheTurningDesktopUntilAKey)
{
    QuadrantBackdrop backdrop;
    ASSERT_TRUE(ShowsQuadrants(ScreenShot()));

    SaverProcess saver("/s");
    HWND form = WaitForFullScreenForm(saver.Id(), 15000);
    ASSERT_NE(form, nullptr);
    const Clock::time_point formShown = Clock::now();

    // While the checks run the form covers the screen, black.
    bool sawBlack = false;
    while (!sawBlack && WindowText(form).rfind(kRunningCaption, 0) != 0 && SecondsSince(formShown) < 15)
        sawBlack = IsBlackScreen(ScreenShot());
    EXPECT_TRUE(sawBlack);
    ASSERT_TRUE(WaitForCaptionStart(form, kRunningCaption, 15000));
    const Clock::time_point introStart = Clock::now();
    EXPECT_GT(WindowText(form).size(), sizeof kRunningCaption - 1);  // the renderer's name follows

    // Three seconds after the form came: the logo partly revealed.
    PumpUntil(std::max(After(formShown, 3.0), After(introStart, 1.2)));
    const double partlyAt = SecondsSince(introStart);
    const Picture partly = ScreenShot();
    partly.Save("intro_partly.bmp");
    // After eight seconds of intro the logo stands whole, the particles gone.
    PumpUntil(After(introStart, 7.8));
    const Picture whole = ScreenShot();
    whole.Save("intro_whole.bmp");

    auto bright = [](DWORD p) { return IsBright(p); };
    const RECT logo = whole.Bounds(ScreenRect(), bright);
    const int logoWidth = logo.right - logo.left;
    printf("logo %ld %ld %ld %ld, partly at %.2f s\n", logo.left, logo.top, logo.right, logo.bottom, partlyAt);
    EXPECT_NEAR((logo.left + logo.right) / 2.0, whole.width / 2.0, 16);
    EXPECT_GT(logoWidth, whole.width * 2 / 5);
    EXPECT_LT(logoWidth, whole.width * 3 / 5);

    // The edge moves across the logo in six seconds.
    const double revealed = partlyAt / 6.0;
    const RECT left{logo.left, logo.top, logo.left + LONG(logoWidth * std::max(0.05, revealed - 0.15)), logo.bottom};
    const RECT right{logo.left + LONG(logoWidth * std::min(0.95, revealed + 0.35)), logo.top, logo.right, logo.bottom};
    printf("left: %d of %d, right: %d of %d\n", partly.Count(left, bright), whole.Count(left, bright),
           partly.Count(right, bright), whole.Count(right, bright));

    // Sparks fly up from the edge: above the logo.
    const RECT above{logo.left, logo.top - 250, logo.right, logo.top - 4};
    auto spark = [](DWORD p) { return IsBright(p, 120); };
    printf("above: %d now, %d later\n", partly.Count(above, spark), whole.Count(above, spark));

    // The turning desktop follows the intro.
    Clock::time_point saverSeen{};
    while (SecondsSince(introStart) < 20) {
        if (ShowsQuadrants(ScreenShot())) {
            saverSeen = Clock::now();
            break;
        }
        PumpFor(50);
    }
    ASSERT_NE(saverSeen, Clock::time_point{});
    printf("saver after %.2f s of intro\n", std::chrono::duration<double>(saverSeen - introStart).count());
    PumpUntil(After(saverSeen, 4.0));
    const double turnedFor = SecondsSince(saverSeen);
    const Picture turned = ScreenShot();
    turned.Save("desktop_turned.bmp");
    const Turn turn = MeasureTurn(turned);
    printf("turn %.2f %.2f after %.2f s, centre %.1f %.1f\n", turn.fromVerticalBorder, turn.fromHorizontalBorder,
           turnedFor, turn.centreX, turn.centreY);

    PressKey(VK_SPACE);
    const Clock::time_point pressed = Clock::now();
    EXPECT_EQ(saver.WaitForExit(1000), 0);
    printf("ended %.3f s after the key\n", SecondsSince(pressed));
}

}  // namespace
