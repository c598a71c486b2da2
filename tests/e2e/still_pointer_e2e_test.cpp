// kestrune.scr /s under mouse-move events that move nothing, which Windows
// sends as windows appear, move or repaint under a still pointer (on some
// machines one every few seconds): a helper of the test's own
// (post_still_moves.exe) posts fifty at the pointer's place to the run's
// window while the desktop turns, and the run goes on; then the user's six
// moves end it, and no fewer.
#include "tests/support/backdrop.h"
#include "tests/support/desktop_input.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/stored_settings.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

class StillPointer : public ::testing::Test {
protected:
    // No stored settings: the desktop resolution. The pointer rests in a
    // corner, away from where the test moves it.
    void SetUp() override
    {
        ForgetSettings();
        MoveMouseTo(GetSystemMetrics(SM_CXSCREEN) - 8, GetSystemMetrics(SM_CYSCREEN) - 8);
        PumpFor(kInputArrives);
    }
    void TearDown() override { ForgetSettings(); }
};

TEST_F(StillPointer, MovesWhereThePointerStandsLeaveTheRunAndSixRealOnesEndIt)
{
    QuadrantBackdrop backdrop;
    SaverProcess saver("/s");
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitForCaptionStart(form, "Kestrune, ", kChecksEndWithin));
    ASSERT_TRUE(QuadrantBackdrop::ShowsAfterTheIntro(std::chrono::steady_clock::now()))
        << "no turning desktop";

    // Fifty, 50 ms apart.
    SaverProcess poster(POST_STILL_MOVES, std::to_string(reinterpret_cast<INT_PTR>(form)) + " 50 50", {});
    ASSERT_EQ(poster.WaitForExit(kRunEndsWithin), 0) << "the helper did not post every move";
    PumpFor(kStillRunsAfter);
    ASSERT_EQ(saver.WaitForExit(0), -1) << "moves that moved nothing ended the run";

    for (int move = 1; move <= 5; ++move) {
        ASSERT_TRUE(
            Xdotool("mousemove " + std::to_string(200 + 60 * move) + " " + std::to_string(200 + 40 * move)));
        PumpFor(kInputArrives);
        ASSERT_EQ(saver.WaitForExit(0), -1) << "after the user's move " << move;
    }
    ASSERT_TRUE(Xdotool("mousemove 560 440"));
    EXPECT_EQ(saver.WaitForExit(kMoveEndsTheRunWithin), 0) << "the user's sixth move did not end the run";
}

}  // namespace
