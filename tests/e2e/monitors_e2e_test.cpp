// kestrune.scr /s on three monitors, as the test's display lays them out:
// a 1024 x 768 primary, an 800 x 600 monitor right of it and a 640 x 480
// one below it. Each side monitor shows a window of this test's own, two
// colours either side of an upright border, so that its own desktop and
// its turn can be seen, and a patch of fine stripes, which stay sharp only
// in a picture at the monitor's own size.
#include "tests/support/backdrop.h"
#include "tests/support/desktop_input.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/stored_settings.h"
#include "tests/support/unix_command.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

const char kRunningCaption[] = "Kestrune, ";

// Where the stripes lie in a picture of a monitor of width x height.
RECT StripesOn(LONG width, LONG height)
{
    return RECT{width / 8, height / 6, width * 3 / 8, height / 3};
}

// Paints `left` colour left of the middle, `right` colour from there on,
// and in the left half upright stripes, one pixel black, one white.
Backdrop::Painter Halves(DWORD left, DWORD right)
{
    return [left, right](HDC dc, const RECT& client) {
        const LONG middle = client.right / 2;
        FillWith(dc, RECT{0, 0, middle, client.bottom}, left);
        FillWith(dc, RECT{middle, 0, client.right, client.bottom}, right);
        const RECT stripes = StripesOn(client.right, client.bottom);
        for (LONG x = stripes.left; x < stripes.right; ++x)
            FillWith(dc, RECT{x, stripes.top, x + 1, stripes.bottom}, (x - stripes.left) % 2 ? 0xFFFFFF : 0);
    };
}

// How sharp the stripes are on a picture of a monitor: the mean distance
// of a pixel's green from the mean green of its row, inside the patch;
// 127.5 for the painted stripes, 0 for a flat grey. Turned by a few
// degrees one for one, each row samples the stripes at its own offset, at
// about 64 on average; a picture scaled to 1024 x 768 and back gives about
// 40 to 47.
double StripeContrast(const Picture& shot)
{
    RECT inside = StripesOn(shot.width, shot.height);
    InflateRect(&inside, -20, -20);  // clear of the patch's edges, turned by a few degrees
    double sum = 0;
    for (LONG y = inside.top; y < inside.bottom; ++y) {
        double mean = 0;
        for (LONG x = inside.left; x < inside.right; ++x) mean += Green(shot.At(int(x), int(y)));
        mean /= double(inside.right - inside.left);
        for (LONG x = inside.left; x < inside.right; ++x)
            sum += std::abs(Green(shot.At(int(x), int(y))) - mean);
    }
    return sum / double((inside.bottom - inside.top) * (inside.right - inside.left));
}

// A window over one monitor in two colours, either side of an upright border.
class Panel {
public:
    Panel(const RECT& area, DWORD left, DWORD right)
        : area_(area), left_(left), right_(right), window_(Halves(left, right), area)
    {}

    const RECT& Area() const { return area_; }
    DWORD Left() const { return left_; }
    DWORD Right() const { return right_; }

private:
    RECT area_;
    DWORD left_, right_;
    Backdrop window_;
};

// The border's turn on a picture of one panel's monitor, counter-clockwise
// in degrees, from where the right colour begins on the rows 150 pixels
// above and below the middle; NaN where it is not found.
double BorderTurn(const Picture& shot, DWORD right)
{
    const int cx = shot.width / 2, cy = shot.height / 2, d = 150;
    auto borderOn = [&](int y) {
        for (int x = cx - 80; x < cx + 80; ++x)
            if (IsNear(shot.At(x, y), right, 40)) return x;
        return -1;
    };
    const int top = borderOn(cy - d), bottom = borderOn(cy + d);
    if (top < 0 || bottom < 0) return std::nan("");
    return std::atan2(bottom - top, 2.0 * d) * 180.0 / 3.14159265358979;
}

bool ShowsPanel(const Picture& shot, const Panel& panel)
{
    const int cx = shot.width / 2, cy = shot.height / 2;
    return IsNear(shot.At(cx - 100, cy), panel.Left(), 40) &&
           IsNear(shot.At(cx + 100, cy), panel.Right(), 40);
}

class ThreeMonitors : public ::testing::Test {
protected:
    void SetUp() override
    {
        ForgetSettings();
        ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 3) << "the test's display has three monitors";
        right = std::make_unique<Panel>(RECT{1024, 0, 1824, 600}, Rgb(200, 60, 60), Rgb(60, 60, 200));
        below = std::make_unique<Panel>(RECT{0, 768, 640, 1248}, Rgb(60, 200, 60), Rgb(200, 200, 60));
        PumpFor(kWindowPaints);
    }
    void TearDown() override { ForgetSettings(); }

    QuadrantBackdrop backdrop;
    std::unique_ptr<Panel> right, below;
};

TEST_F(ThreeMonitors, TheIntroOnThePrimaryThenEveryMonitorTurnsItsOwnDesktop)
{
    const DWORD bitsBefore = CurrentBitsPerPel();
    for (const Panel* panel : {right.get(), below.get()})
        ASSERT_TRUE(ShowsPanel(ScreenShotOf(panel->Area()), *panel)) << "the panel does not show";

    SaverProcess saver("/s");
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitForCaptionStart(form, kRunningCaption, kChecksEndWithin));
    const auto introStarted = std::chrono::steady_clock::now();

    // Five seconds into the intro: the primary monitor is lit, the others black.
    PumpFor(kIntroShowsTheLogo);
    const Picture primary = ScreenShot();
    primary.Save("monitors_intro_primary.bmp");
    EXPECT_GT(primary.Count(ScreenRect(), [](DWORD p) { return IsBright(p); }), 500);
    for (const Panel* panel : {right.get(), below.get()}) {
        const Picture side = ScreenShotOf(panel->Area());
        const RECT all{0, 0, side.width, side.height};
        EXPECT_EQ(side.Count(all, [](DWORD p) { return !IsDark(p, 8); }), 0)
            << "a side monitor is lit during the intro";
    }

    // After the intro each side monitor turns its own panel, at one degree
    // a second: two pictures two seconds apart.
    while (SecondsSince(introStarted) < kTurnedAFewDegrees.Seconds()) PumpFor(50);
    // Each picture's moment is taken with it: a busy machine can take a
    // while over one monitor's picture before the next one's.
    double first[2], second[2], apart[2];
    std::chrono::steady_clock::time_point taken[2];
    int n = 0;
    for (const Panel* panel : {right.get(), below.get()}) {
        taken[n] = std::chrono::steady_clock::now();
        const Picture side = ScreenShotOf(panel->Area());
        side.Save("monitors_turning_" + std::to_string(n) + ".bmp");
        EXPECT_TRUE(ShowsPanel(side, *panel)) << "side monitor " << n << " shows another picture";
        first[n++] = BorderTurn(side, panel->Right());
    }
    PumpFor(kTurnPicturesApart);
    n = 0;
    for (const Panel* panel : {right.get(), below.get()}) {
        apart[n] = SecondsSince(taken[n]);
        second[n++] = BorderTurn(ScreenShotOf(panel->Area()), panel->Right());
    }
    // Each picture is the monitor's own size: the stripes stay sharp. Had it
    // been scaled to another size and back, they would be a blur.
    n = 0;
    for (const Panel* panel : {right.get(), below.get()}) {
        const double contrast = StripeContrast(ScreenShotOf(panel->Area()));
        std::printf("Side monitor %d: the stripes' contrast %.0f of 128.\n", n, contrast);
        EXPECT_GT(contrast, 55) << "side monitor " << n << " turns a blurred picture";
        ++n;
    }
    for (int i = 0; i < 2; ++i) {
        std::printf("Side monitor %d: turned %.2f, then %.2f degrees %.2f s later.\n", i, first[i], second[i],
                    apart[i]);
        EXPECT_GT(first[i], 0.5) << "side monitor " << i << " has not turned";
        EXPECT_NEAR(second[i] - first[i], apart[i], 0.6) << "side monitor " << i;
    }

    // A key with the pointer on the monitor right of the primary ends the run.
    EXPECT_TRUE(Xdotool("mousemove 1424 300"));
    PumpFor(kInputArrives);
    EXPECT_TRUE(Xdotool("key space"));
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    PumpFor(kWindowPaints);
    EXPECT_TRUE(VisibleWindows(saver.Id()).empty());
    for (const Panel* panel : {right.get(), below.get()})
        EXPECT_TRUE(ShowsPanel(ScreenShotOf(panel->Area()), *panel)) << "a cover stayed";
    EXPECT_EQ(CurrentBitsPerPel(), bitsBefore);
}

// A monitor switched off while the turning desktop runs, and back on: Wine
// (8) tells a running process nothing of it, neither a display change nor
// another monitor list, so the run goes on as it was; a key still ends it
// with exit 0. (The covers' following of monitors that come and go is
// tested in process, through the monitor list of the system-call table.)
TEST_F(ThreeMonitors, AMonitorSwitchedOffAndOnWhileTheDesktopTurnsLeavesTheRunWhole)
{
    SaverProcess saver("/s");
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitForCaptionStart(form, kRunningCaption, kChecksEndWithin));
    PumpFor(kTurnedAFewDegrees);  // into the turning desktop
    ASSERT_TRUE(RunUnixCommand("xrandr --output DUMMY2 --off && xrandr >/dev/null", kInputToolEndsWithin));
    PumpFor(kStillRunsAfter);
    ASSERT_TRUE(RunUnixCommand("xrandr --output DUMMY2 --mode 640x480 --pos 0x768 && xrandr >/dev/null",
                               kInputToolEndsWithin));
    PumpFor(kStillRunsAfter);
    EXPECT_EQ(saver.WaitForExit(0), -1) << "the run ended by itself";
    EXPECT_TRUE(Xdotool("key space"));
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
}

bool Covers(HWND window, const RECT& area)
{
    RECT r;
    GetWindowRect(window, &r);
    return EqualRect(&r, &area);
}

// A stored 800 x 600 changes the primary monitor's mode: the others move
// up and left, and their windows follow where the system then lists them.
TEST_F(ThreeMonitors, TheOtherMonitorsWindowsFollowTheLayoutAfterAModeChange)
{
    const DWORD bits = CurrentBitsPerPel();
    const DWORD entry =
        FindListedMode([bits](const DEVMODEA& mode) {
            return mode.dmPelsWidth == 800 && mode.dmPelsHeight == 600 && mode.dmBitsPerPel == bits;
        }).entry;
    ASSERT_NE(entry, 0u) << "no 800 x 600 mode";
    ASSERT_TRUE(StoreSettings(entry));
    SaverProcess saver("/s");
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitForCaptionStart(form, kRunningCaption, kChecksEndWithin));
    PumpFor(kRunSettles);
    const RECT moved[] = {{800, 0, 1600, 600}, {0, 600, 640, 1080}};
    for (const RECT& area : moved) {
        bool covered = false;
        for (HWND window : VisibleWindows(saver.Id())) covered = covered || Covers(window, area);
        EXPECT_TRUE(covered) << "no window over " << area.left << ", " << area.top;
    }
    EXPECT_TRUE(Xdotool("key space"));
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
}

}  // namespace
