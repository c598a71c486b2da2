// The turning desktop draws at the display's rate however fast the machine
// could draw (Xvfb's mode says 0 Hz: the hardware's default, 60), counted
// from inside through the entry's frame hook (instrumented_saver's
// "frames"), and a key still ends the run at once. The suite runs it alone:
// a rate below the display's can only come of a machine busy elsewhere.
#include "instrumented_run.h"
#include "tests/support/desktop_input.h"
#include "tests/support/saver_process.h"
#include "tests/support/stored_settings.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The turning desktop's rate comes some seconds after it starts.
constexpr Allowance kRateCountedWithin{30000};

TEST(FrameRate, TheTurningDesktopKeepsToTheDisplaysRate)
{
    ForgetSettings();  // the desktop's own mode
    char path[MAX_PATH];
    GetFullPathNameA("frame_rate_report.txt", MAX_PATH, path, nullptr);
    const std::string report = path;
    DeleteFileA(report.c_str());

    SaverProcess saver(INSTRUMENTED_SAVER, "frames \"" + report + "\" /s", {});
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr);
    std::vector<std::string> events;
    const auto started = std::chrono::steady_clock::now();
    while (!Has(events = Events(report), "rate") &&
           SecondsSince(started) < kIntroLasts.Seconds() + kRateCountedWithin.Seconds())
        PumpFor(200);
    double rate = 0;
    for (const std::string& event : events)
        if (event.rfind("rate ", 0) == 0) rate = std::stod(event.substr(5));
    std::printf("The turning desktop drew %.1f frames a second.\n", rate);
    EXPECT_GE(rate, 54.0) << Printed(events);
    EXPECT_LE(rate, 66.0) << Printed(events);

    PressKey(VK_SPACE);
    const auto pressed = std::chrono::steady_clock::now();
    while (IsWindowVisible(form) && SecondsSince(pressed) < kRunEndsWithin.Seconds()) PumpFor(1);
    EXPECT_LT(SecondsSince(pressed), kInputEndsTheRunWithin.Seconds())
        << "the key did not end the run at once";
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    DeleteFileA(report.c_str());
}

}  // namespace
