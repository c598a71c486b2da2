// Saver::FrameSeconds: a fixed first step, then the ticks between calls in seconds,
// across the wrap of the counter and over long pauses alike; the angle the
// frames turn the picture by, over days of turning.
#include "module/saver.h"

#include "framework/bitmap.h"

#include "tests/support/gl_window.h"
#include "tests/support/test_clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FrameSeconds, StepsFollowTheTicks)
{
    struct Step {
        std::uint32_t tick;
        float seconds;
    };
    const Step steps[] = {
        {0xFFFFE000u, 0.01f},                          // first call: fixed
        {0xFFFFE000u, 0.0f},                           // same tick
        {0xFFFFE010u, 0.016f}, {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},  {0x00000010u, 0.032f},  // across the wrap
    };
    GlWindow window(160, 120);
    TestClock clock;
    Saver saver(window.View(), std::make_unique<TBitmap>(), 4.0f / 3.0f, 0, nullptr, clock.Ticks());
    for (const Step& s : steps) {
        clock.SetTick(s.tick);
        EXPECT_NEAR(saver.FrameSeconds(), s.seconds, 1e-4) << s.tick;
        EXPECT_EQ(saver.LastFrameTick(), s.tick);
    }
}

// A week of 16 ms frames from just below a whole turn, as the frames step
// the angle: it stays within one turn, and a minute at the end still turns
// the picture by 60 degrees (a float far above 360 would lose the steps).
TEST(TurnedAngle, KeepsAdvancingByTheElapsedSecondsAfterDays)
{
    GlWindow window(160, 120);
    TestClock clock;
    Saver saver(window.View(), std::make_unique<TBitmap>(), 4.0f / 3.0f, 0, nullptr, clock.Ticks());
    std::uint32_t tick = 1000;
    clock.SetTick(tick);
    saver.FrameSeconds();
    float angle = 359.99f;
    float lowest = angle, highest = angle;
    const long long weekOfFrames = 7LL * 24 * 3600 * 1000 / 16;
    for (long long frame = 0; frame < weekOfFrames; ++frame) {
        tick += 16;
        clock.SetTick(tick);
        angle = TurnedAngle(angle, saver.FrameSeconds());
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LT(highest, 360.0f);

    const float before = angle;
    for (int frame = 0; frame < 3750; ++frame) {  // 60 s
        tick += 16;
        clock.SetTick(tick);
        angle = TurnedAngle(angle, saver.FrameSeconds());
    }
    EXPECT_NEAR(std::fmod(angle - before + 360.0f, 360.0f), 60.0f, 0.1f);
}

}  // namespace
