// kestrune.scr /s as Windows starts it after the idle time: the black
// screen, the logo intro, the turning desktop, and the input that ends it.
#include "tests/support/backdrop.h"
#include "tests/support/desktop_input.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

const char kSettingsKey[] = "SOFTWARE\\Tessaloom\\Orvanel";
const char kRunningCaption[] = "Kestrune, ";

void PumpUntil(Clock::time_point when)
{
    while (Clock::now() < when) PumpFor(10);
}

Clock::time_point After(Clock::time_point start, Timing timing)
{
    return start + std::chrono::milliseconds(DWORD(timing));
}

bool IsBlackScreen(const Picture& shot)
{
    return shot.Count(ScreenRect(), [](DWORD p) { return !IsDark(p, 8); }) == 0;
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
        RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey);
        MoveMouseTo(GetSystemMetrics(SM_CXSCREEN) - 8, GetSystemMetrics(SM_CYSCREEN) - 8);
        PumpFor(kInputArrives);
    }
    void TearDown() override
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSettingsKey);
        RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey);
    }

    // Starts /s and waits until the start-up checks have passed, which the
    // caption shows; the intro starts on the next idle.
    HWND StartAndWaitForTheIntro(SaverProcess& saver)
    {
        HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
        if (!form) return nullptr;
        if (!WaitForCaptionStart(form, kRunningCaption, kChecksEndWithin)) return nullptr;
        return form;
    }
};

TEST_F(FullScreenRun, BlackScreenThenTheIntroThenTheTurningDesktopUntilAKey)
{
    QuadrantBackdrop backdrop;
    ASSERT_TRUE(QuadrantBackdrop::ShownIn(ScreenShot()));

    SaverProcess saver("/s");
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr);
    const Clock::time_point formShown = Clock::now();

    // While the checks run the form covers the screen, black.
    bool sawBlack = false;
    while (!sawBlack && WindowText(form).rfind(kRunningCaption, 0) != 0 &&
           SecondsSince(formShown) < kChecksEndWithin.Seconds())
        sawBlack = IsBlackScreen(ScreenShot());
    EXPECT_TRUE(sawBlack);
    ASSERT_TRUE(WaitForCaptionStart(form, kRunningCaption, kChecksEndWithin));
    const Clock::time_point introStart = Clock::now();
    EXPECT_GT(WindowText(form).size(), sizeof kRunningCaption - 1);  // the renderer's name follows

    // Three seconds after the form came: the logo partly revealed.
    PumpUntil(std::max(After(formShown, kLogoPartlyRevealed), After(introStart, kEdgeUnderway)));
    const double partlyAt = SecondsSince(introStart);
    const Picture partly = ScreenShot();
    partly.Save("intro_partly.bmp");
    // After eight seconds of intro the logo stands whole, the particles gone.
    PumpUntil(After(introStart, kLogoStandsWhole));
    const Picture whole = ScreenShot();
    whole.Save("intro_whole.bmp");

    auto bright = [](DWORD p) { return IsBright(p); };
    const RECT logo = whole.Bounds(ScreenRect(), bright);
    const int logoWidth = logo.right - logo.left;
    EXPECT_NEAR((logo.left + logo.right) / 2.0, whole.width / 2.0, 16);
    EXPECT_GT(logoWidth, whole.width * 2 / 5);
    EXPECT_LT(logoWidth, whole.width * 3 / 5);

    // The edge crosses the logo in six seconds: the logo's left part is
    // there, its right part not yet.
    const double revealed = partlyAt / 6.0;
    const LONG edge = logo.left + LONG(logoWidth * revealed);
    const RECT left{logo.left, logo.top, logo.left + LONG(logoWidth * std::max(0.05, revealed - 0.15)),
                    logo.bottom};
    const RECT right{logo.left + LONG(logoWidth * std::min(0.9, revealed + 0.35)), logo.top, logo.right,
                     logo.bottom};
    EXPECT_GT(whole.Count(left, bright), 200);
    EXPECT_GT(partly.Count(left, bright), whole.Count(left, bright) / 2);
    EXPECT_GT(whole.Count(right, bright), 1000);
    EXPECT_LE(partly.Count(right, bright), whole.Count(right, bright) / 50);

    // Sparks fly from the edge and fall: orange streaks below the logo,
    // around the edge; none once the edge has passed.
    auto orange = [](DWORD p) { return Red(p) >= 60 && Red(p) >= Blue(p) + 25; };
    const RECT sparks{edge - 150, logo.bottom + 8, edge + 250, partly.height};
    std::printf("sparks: %d, later %d; orange elsewhere %d\n", partly.Count(sparks, orange),
                whole.Count(sparks, orange),
                partly.Count(ScreenRect(), orange) - partly.Count(sparks, orange));
    EXPECT_GT(partly.Count(sparks, orange), 50);
    EXPECT_EQ(whole.Count(ScreenRect(), orange), 0);

    // The turning desktop follows the twelve seconds of intro.
    Clock::time_point saverSeen{};
    while (SecondsSince(introStart) < kIntroLasts.Seconds() + kTurningDesktopShowsWithin.Seconds()) {
        if (QuadrantBackdrop::ShownIn(ScreenShot())) {
            saverSeen = Clock::now();
            break;
        }
        PumpFor(50);
    }
    ASSERT_NE(saverSeen, Clock::time_point{});
    const Clock::time_point saverStart = After(introStart, kIntroLasts);
    double turnedFor[2];
    Turn turns[2];
    for (int i = 0; i < 2; ++i) {
        PumpUntil(After(saverSeen, i == 0 ? kFirstTurnPicture : kSecondTurnPicture));
        turnedFor[i] = SecondsSince(saverStart);
        const Picture turned = ScreenShot();
        turned.Save(i == 0 ? "desktop_turning.bmp" : "desktop_turned.bmp");
        turns[i] = MeasureTurn(turned);
        // Turned about the screen's centre, counter-clockwise, by about the
        // seconds since the saver started.
        EXPECT_NEAR(turns[i].fromVerticalBorder, turnedFor[i], 0.6);
        EXPECT_NEAR(turns[i].fromHorizontalBorder, turns[i].fromVerticalBorder, 0.3);
        EXPECT_NEAR(turns[i].centreX, turned.width / 2.0, 2.0);
        EXPECT_NEAR(turns[i].centreY, turned.height / 2.0, 2.0);
        EXPECT_TRUE(QuadrantBackdrop::ShownIn(turned));
        // The screen's corners lie outside the turned picture.
        for (POINT corner : {POINT{1, 1}, POINT{turned.width - 2, 1}, POINT{1, turned.height - 2},
                             POINT{turned.width - 2, turned.height - 2}})
            EXPECT_TRUE(IsDark(turned.At(corner.x, corner.y), 8)) << corner.x << "," << corner.y;
    }
    // One degree per second.
    EXPECT_NEAR(turns[1].fromVerticalBorder - turns[0].fromVerticalBorder, turnedFor[1] - turnedFor[0], 0.3);

    PressKey(VK_SPACE);
    const Clock::time_point pressed = Clock::now();
    while (IsWindowVisible(form) && SecondsSince(pressed) < kRunEndsWithin.Seconds()) PumpFor(1);
    const double formGone = SecondsSince(pressed);
    EXPECT_LT(formGone, kInputEndsTheRunWithin.Seconds());  // the screen is given back
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    std::printf("The form went %.2f s after the key, the process %.2f s after it.\n", formGone,
                SecondsSince(pressed));
}

// Input while the intro plays. Moves are spaced so that each reaches the
// form as a WM_MOUSEMOVE of its own, each at a new position. The run ends on
// the user's sixth: the move that the system sends to a window that appears
// under the pointer (Windows and Wine both send it) finds the pointer where
// it stood as the window came, and moves nothing.
TEST_F(FullScreenRun, TheSixthMouseMoveEndsTheRunAndNoEarlierOne)
{
    SaverProcess saver("/s");
    ASSERT_NE(StartAndWaitForTheIntro(saver), nullptr);
    PumpFor(kRunSettles);
    for (int move = 1; move <= 5; ++move) {
        MoveMouseTo(200 + 60 * move, 200 + 40 * move);
        PumpFor(kInputArrives);
        ASSERT_EQ(saver.WaitForExit(0), -1) << "after move " << move;
    }
    PumpFor(kStillRunsAfter);
    ASSERT_EQ(saver.WaitForExit(0), -1);
    MoveMouseTo(200 + 60 * 6, 200 + 40 * 6);
    EXPECT_EQ(saver.WaitForExit(kMoveEndsTheRunWithin), 0) << "six moves did not end the run";
}

TEST_F(FullScreenRun, AKeyOrAButtonEndsTheIntro)
{
    struct Case {
        const char* input;
        void (*give)();
    } cases[] = {
        {"a modifier key alone", [] { PressKey(VK_SHIFT); }}, {"a letter key", [] { PressKey('K'); }},
        {"the left mouse button", [] { ClickMouse(); }},      {"the X1 button", [] { Xdotool("click 8"); }},
        {"the X2 button", [] { Xdotool("click 9"); }},
    };
    for (const Case& c : cases) {
        SaverProcess saver("/s");
        HWND form = StartAndWaitForTheIntro(saver);
        ASSERT_NE(form, nullptr) << c.input;
        PumpFor(kRunSettles);
        ASSERT_EQ(saver.WaitForExit(0), -1) << c.input;
        c.give();
        const Clock::time_point given = Clock::now();
        while (IsWindowVisible(form) && SecondsSince(given) < kRunEndsWithin.Seconds()) PumpFor(1);
        EXPECT_LT(SecondsSince(given), kInputEndsTheRunWithin.Seconds()) << c.input;
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0) << c.input;
    }
}

}  // namespace
