// kestrune.scr /s when a start-up check fails: a required OpenGL extension
// is missing (taken away through Mesa by the test's ctest entry).
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/stored_settings.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

const DWORD kWhite = Rgb(255, 255, 255);
const DWORD kFail = Rgb(255, 200, 150);

class FailedStart : public ::testing::Test {
protected:
    void SetUp() override { ForgetSettings(); }
    void TearDown() override { ForgetSettings(); }
};

// The status log's lines lie 16 pixels apart from y = 16; labels at x = 16,
// extension names at 48, values at 400.
int LineY(int line)
{
    return 16 * line;
}

TEST_F(FailedStart, AMissingExtensionShowsTheLogAndEndsThirtySecondsLater)
{
    SaverProcess saver(KESTRUNE_SCR, "/s", {"MESA_EXTENSION_OVERRIDE=-GL_ARB_multitexture"});
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr);

    // Lines 1 to 7 (mode, view, measuring, clock, memory, identification,
    // extensions heading), then the one required extension, an empty line,
    // and the exception.
    const Picture failed = CanvasText("failed", kFail);
    Picture log;
    const Clock::time_point formCame = Clock::now();
    bool shown = false;
    while (!shown && SecondsSince(formCame) < kChecksEndWithin.Seconds() && saver.WaitForExit(100) == -1) {
        log = ScreenShot();
        shown = TextMismatches(log, 400, LineY(8), failed) == 0;
    }
    log.Save("failed_start.bmp");
    EXPECT_TRUE(shown) << "no \"failed\" at (400, 128)";

    struct Line {
        int x, line;
        const char* text;
        DWORD colour;
    } lines[] = {
        {16, 1, "Using desktop resolution", kWhite},
        {16, 2, "Initializing OpenGL...", kWhite},
        {16, 3, "Detecting Hardware...", kWhite},
        {16, 4, "CPU", kWhite},
        {16, 5, "RAM", kWhite},
        {16, 7, "Checking required extensions...", kWhite},
        {48, 8, "GL_ARB_multitexture", kWhite},
        {16, 10, "Exception: You need a new Graphics Card!", kFail},
    };
    for (const Line& l : lines)
        EXPECT_EQ(TextMismatches(log, l.x, LineY(l.line), CanvasText(l.text, l.colour)), 0) << l.text;
    // The empty line and everything below the exception are black.
    EXPECT_EQ(log.Count(RECT{0, LineY(9), log.width, LineY(10)}, [](DWORD p) { return !IsDark(p, 0); }), 0);
    EXPECT_EQ(log.Count(RECT{0, LineY(11), log.width, log.height}, [](DWORD p) { return !IsDark(p, 0); }), 0);
    EXPECT_EQ(WindowText(form), "Settings");  // no renderer: the run never started

    // Nobody touches anything: the run ends itself 30 seconds after the
    // checks, which take about two seconds from the form's arrival.
    EXPECT_EQ(saver.WaitForExit(kStopTimer + kRunEndsWithin), 0);
    const double ended = SecondsSince(formCame);
    std::printf("The failed start ended %.1f s after its form came.\n", ended);
    EXPECT_GE(ended, 29.0);
    EXPECT_LE(ended, 41.0);
}

}  // namespace
