// A run whose start-up check fails, seen from inside the saver's process
// through instrumented_saver: the stop timer ends it, and the display mode
// it changed goes back.
#include "instrumented_run.h"
#include "tests/support/saver_process.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A start-up check fails (the extension is taken away through Mesa, by the
// test's own ctest entry): the log stays up until the stop timer ends the
// run 30 seconds later, and then the mode goes back.
TEST_F(InsideRun, TheModeIsRestoredWhenTheStopTimerEndsAFailedStart)
{
    SaverProcess saver(INSTRUMENTED_SAVER, Arguments("none"), {});
    ASSERT_NE(WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin), nullptr);
    EXPECT_EQ(saver.WaitForExit(kStopTimer + kRunEndsWithin), 0);
    const std::vector<std::string> events = Events(report);
    EXPECT_FALSE(Has(events, "box")) << Printed(events);
    EXPECT_TRUE(InOrder(
        events, {Bits("before", desktop), Bits("mode", other.bitsPerPel), "restore", Bits("after", desktop)}))
        << Printed(events);
}

}  // namespace
