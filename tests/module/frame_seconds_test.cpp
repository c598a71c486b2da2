// FrameSeconds: a fixed first step, then the ticks between calls in seconds,
// across the wrap of the counter and over long pauses alike.
#include "module/saver.h"
#include "module/saver_state.h"

#include "gl_window.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameSeconds, StepsFollowTheTicks)
{
    struct Step {
        std::uint32_t tick;
        float seconds;
    };
    const Step steps[] = {
        {0xFFFFE000u, 0.01f},  // first call: fixed
        {0xFFFFE000u, 0.0f},   // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},   // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
    };
    for (const Step& s : steps) {
        SetTestTick(s.tick);
        EXPECT_NEAR(FrameSeconds(), s.seconds, 1e-4) << s.tick;
        EXPECT_EQ(lastFrameTick, s.tick);
    }
}

}  // namespace
