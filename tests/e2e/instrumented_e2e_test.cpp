// Runs seen from inside the saver's process, through instrumented_saver
// (kestrune.scr's own entry with instruments): an allocation that fails
// while the start lists the monitors, at the intro's picture or at the
// turning desktop's texture; and the display mode before, during and after each way out of
// a run that changed it (stop_timer_e2e_test.cpp has the failed start that the
// stop timer ends). Wine shows a mode change only to the process that made
// it, so the saver's process reports what it sees.
#include "instrumented_run.h"
#include "tests/support/backdrop.h"
#include "tests/support/desktop_input.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/stored_settings.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST_F(InsideRun, AnAllocationThatFailsShowsOutOfMemoryAndTheRunEndsWithCode0)
{
    struct Case {
        const char* fault;
        bool modeChanged;  // the failure comes after the start-up checks
    } cases[] = {{"monitors", false}, {"texture", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        SaverProcess saver(INSTRUMENTED_SAVER, Arguments(c.fault), {});
        MessageBoxContent box;
        ASSERT_TRUE(ReadAndConfirmMessageBox(saver.Id(), kMessageBoxComesWithin, box));
        EXPECT_EQ(box.caption, "Kestrune");
        EXPECT_EQ(box.text, "Out of memory");
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
        const std::vector<std::string> events = Events(report);
        if (c.modeChanged) {
            EXPECT_TRUE(InOrder(events, {Bits("before", desktop), Bits("mode", other.bitsPerPel), "restore",
                                         Bits("after", desktop)}))
                << Printed(events);
        } else {
            // The monitors are listed before the checks: nothing to restore.
            EXPECT_TRUE(
                InOrder(events, {Bits("before", desktop), Bits("box", desktop), Bits("after", desktop)}))
                << Printed(events);
            EXPECT_FALSE(Has(events, "mode")) << Printed(events);
        }
    }
}

// The intro's picture cannot be allocated: the intro is skipped and the
// turning desktop (the backdrop, captured) shows at once.
TEST_F(InsideRun, AnIntroPictureWithoutMemorySkipsTheIntro)
{
    QuadrantBackdrop backdrop;
    SaverProcess saver(INSTRUMENTED_SAVER, Arguments("picture"), {});
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitForCaptionStart(form, "Kestrune, ", kChecksEndWithin));
    PumpFor(kIntroStillDark);
    const Picture shown = ScreenShot();
    shown.Save("intro_skipped.bmp");
    const int coloured =
        shown.Count(RECT{0, 0, shown.width, shown.height}, [](DWORD p) { return !IsDark(p, 40); });
    EXPECT_GT(coloured, shown.width * shown.height / 3);
    PressKey(VK_SPACE);
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    const std::vector<std::string> events = Events(report);
    EXPECT_FALSE(Has(events, "box")) << Printed(events);
    EXPECT_TRUE(InOrder(
        events, {Bits("before", desktop), Bits("mode", other.bitsPerPel), "restore", Bits("after", desktop)}))
        << Printed(events);
}

TEST_F(InsideRun, TheModeIsChangedDuringTheRunAndRestoredAfterAKey)
{
    SaverProcess saver(INSTRUMENTED_SAVER, Arguments("none"), {});
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitForCaptionStart(form, "Kestrune, ", kChecksEndWithin));
    PumpFor(kRunSettles);
    PressKey(VK_SPACE);
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    const std::vector<std::string> events = Events(report);
    EXPECT_TRUE(InOrder(
        events, {Bits("before", desktop), Bits("mode", other.bitsPerPel), "restore", Bits("after", desktop)}))
        << Printed(events);
}

// A data file that cannot be read: the mode goes back before the error box.
TEST_F(InsideRun, TheModeIsRestoredBeforeTheBoxOfAnUnreadableDataFile)
{
    SaverCopy copy(INSTRUMENTED_SAVER, std::string(4, '\xFF'));  // a negative entry count
    SaverProcess saver(copy.Program(), Arguments("none"), {});
    MessageBoxContent box;
    ASSERT_TRUE(ReadAndConfirmMessageBox(saver.Id(), kMessageBoxComesWithin, box));
    EXPECT_EQ(box.text, "Damaged archive Orvanel.dat: negative entry count -1");
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    const std::vector<std::string> events = Events(report);
    EXPECT_TRUE(InOrder(events, {Bits("before", desktop), Bits("mode", other.bitsPerPel), "restore",
                                 Bits("box", desktop), Bits("after", desktop)}))
        << Printed(events);
}

}  // namespace
