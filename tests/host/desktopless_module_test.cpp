// A module that does not use the desktop: its full-screen run captures
// nothing, its Saver gets no picture, and its turning desktop starts and
// draws all the same.
#include "fullscreen_run_fixture.h"

#include "module/saver.h"
#include "module/saver_module.h"

#include <gtest/gtest.h>

namespace {

class DesktoplessModule : public FullScreenRunTest {};

TEST_F(DesktoplessModule, TheSaverGetsNoPictureAndTheRunGoesOn)
{
    ASSERT_FALSE(SaverUsesDesktop()) << "the module stand-in is not the one linked";
    std::uint32_t tick = 1000;
    system.tickCount = [&tick] { return tick; };
    auto run = Start();
    const FullScreenParts& parts = run->Parts();
    ASSERT_NE(parts.turningDesktop, nullptr) << "the start-up checks did not pass";
    EXPECT_EQ(parts.desktop.bitmap, nullptr);
    for (const auto& other : parts.otherMonitors) EXPECT_EQ(other->picture.bitmap, nullptr);
    const Saver& saver = parts.turningDesktop->PrimarySaver();
    EXPECT_EQ(saver.Desktop(), nullptr);

    // The intro, then, twelve seconds on, the turning desktop's start and
    // frames.
    TIdleEvent idle = app.OnIdle;
    ASSERT_TRUE(idle);
    for (int call = 0; call < 6 && run->Playing().effect == RunEffect::intro; ++call) {
        bool done = false;
        idle(&app, done);
        tick += 5000;
    }
    for (int call = 0; call < 3; ++call) {
        bool done = false;
        idle(&app, done);
        tick += 100;
    }
    EXPECT_EQ(run->Playing().effect, RunEffect::turningDesktop);
    EXPECT_TRUE(run->Playing().started);
    EXPECT_EQ(saver.Picture(), nullptr);
    EXPECT_GT(saver.RotationAngle(), 0.0f);
}

}  // namespace
