// The frames' pace on a clock of the test's own: a frame per refresh, or
// per two; the driver's swap trusted only where it was measured to wait.
#include "host/frame_pacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

BOOL WINAPI CurrentMode(LPCSTR, DWORD index, DEVMODEA* mode)
{
    if (index != ENUM_CURRENT_SETTINGS) return FALSE;
    mode->dmDisplayFrequency = 75;
    return TRUE;
}

class Pace : public ::testing::Test {
protected:
    void SetUp() override
    {
        system.steadyMicroseconds = [this] { return now; };
        system.waitForMomentOrMessage = [this](std::uint64_t moment) {
            waits.push_back(moment);
            now = moment;  // the timer fired
        };
        system.setSwapInterval = [this](int refreshes) {
            swapIntervals.push_back(refreshes);
            return driverHasSwapInterval;
        };
    }

    // Runs the pacer for `frames` frames, each taking `drawing` microseconds
    // (a swap that waits makes that a refresh); returns the moments frames
    // were drawn at.
    std::vector<std::uint64_t> Frames(FramePacer& pacer, int frames, std::uint64_t drawing)
    {
        std::vector<std::uint64_t> drawn;
        while (int(drawn.size()) < frames) {
            if (!pacer.FrameDue()) continue;
            drawn.push_back(now);
            now += drawing;
            pacer.FrameShown();
        }
        return drawn;
    }

    // The test's clock and what the pacer asked of the system.
    std::uint64_t now = 1000000;
    std::vector<std::uint64_t> waits;  // the moments waited for
    std::vector<int> swapIntervals;    // the intervals asked of the driver
    bool driverHasSwapInterval = false;
    SystemCalls system = RealSystemCalls();
};

TEST_F(Pace, WithoutTheDriversWaitTheRunWaitsForEveryFrame)
{
    struct Case {
        int refreshRate, refreshes;
        std::uint64_t interval;
    } cases[] = {{60, 1, 16666}, {60, 2, 33333}, {144, 1, 6944}, {75, 2, 26666}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.refreshRate) + " Hz, " + std::to_string(c.refreshes));
        FramePacer pacer(system, 60);
        pacer.Follow(c.refreshRate, c.refreshes);
        EXPECT_EQ(pacer.Interval(), c.interval);
        EXPECT_EQ(swapIntervals.back(), c.refreshes);
        waits.clear();
        // Frames that take no time at all: each waits for its moment.
        const std::vector<std::uint64_t> drawn = Frames(pacer, 30, 0);
        for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_EQ(drawn[i] - drawn[i - 1], c.interval) << i;
        EXPECT_EQ(waits.size(), 29u);
        EXPECT_FALSE(pacer.SwapHoldsPace());
    }
}

TEST_F(Pace, ASwapThatWaitsHoldsThePaceAlone)
{
    driverHasSwapInterval = true;
    FramePacer pacer(system, 60);
    EXPECT_EQ(swapIntervals, std::vector<int>{1});
    // Each frame takes a refresh: the swap waited.
    Frames(pacer, 60, 16667);
    EXPECT_TRUE(pacer.SwapHoldsPace());
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(swapIntervals, std::vector<int>{1});
}

// A driver that says it waits and does not (Wine's): after the trial the
// run waits itself, and the driver's interval goes back to none.
TEST_F(Pace, ASwapThatSaysItWaitsAndDoesNotIsMeasuredAndReplaced)
{
    driverHasSwapInterval = true;
    FramePacer pacer(system, 60);
    const std::vector<std::uint64_t> drawn = Frames(pacer, 40, 100);
    EXPECT_FALSE(pacer.SwapHoldsPace());
    EXPECT_EQ(swapIntervals, (std::vector<int>{1, 0}));
    ASSERT_FALSE(waits.empty());
    EXPECT_LT(waits.size(), 40u);
    EXPECT_EQ(drawn.back() - drawn[drawn.size() - 2], 16666u);
}

// Frames slow while the swap was measured (a busy machine) pass for a swap
// that waits; once they come fast the run waits itself.
TEST_F(Pace, SlowFramesThatPassedForASwapsWaitAreFoundOut)
{
    driverHasSwapInterval = true;
    FramePacer pacer(system, 60);
    Frames(pacer, 12, 20000);
    EXPECT_TRUE(pacer.SwapHoldsPace());
    Frames(pacer, 70, 500);
    EXPECT_FALSE(pacer.SwapHoldsPace());
    EXPECT_EQ(swapIntervals, (std::vector<int>{1, 0}));
    const std::vector<std::uint64_t> drawn = Frames(pacer, 5, 0);
    EXPECT_EQ(drawn[4] - drawn[3], 16666u);
}

// A frame that took longer than an interval is followed at once, and the
// pace starts anew from there rather than catching up with a burst.
TEST_F(Pace, ALateFrameIsNotFollowedByABurst)
{
    FramePacer pacer(system, 60);
    Frames(pacer, 3, 0);
    now += 100000;  // a pause of a tenth of a second
    const std::vector<std::uint64_t> drawn = Frames(pacer, 4, 0);
    EXPECT_EQ(drawn[1] - drawn[0], 16666u);
    EXPECT_EQ(drawn[2] - drawn[1], 16666u);
}

TEST(RefreshRate, TheCurrentModesOr60ForTheHardwaresDefault)
{
    SystemCalls system = RealSystemCalls();
    system.enumDisplaySettings = CurrentMode;
    EXPECT_EQ(RefreshRate(system), 75);
    // Xvfb's mode says 0 Hz.
    EXPECT_EQ(RefreshRate(RealSystemCalls()), 60);
}

}  // namespace
