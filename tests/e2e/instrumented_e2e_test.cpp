// Runs seen from inside the saver's process, through instrumented_saver
// (kestrune.scr's own entry with instruments): an allocation that fails
// while the start lists the monitors, at the intro's picture or at the
// turning desktop's texture; and the display mode before, during and after each way out of
// a run that changed it. Wine shows a mode change only to the process that
// made it, so the saver's process reports what it sees.
#include "backdrop.h"
#include "desktop_input.h"
#include "saver_process.h"
#include "screen_probe.h"
#include "stored_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The events the instrumented saver reported, one per line.
std::vector<std::string> Events(const std::string& report)
{
    std::vector<std::string> events;
    std::ifstream file(report);
    for (std::string line; std::getline(file, line);) events.push_back(line);
    return events;
}

// Whether `expected` occur in `events` in this order (others may lie between).
bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& expected)
{
    size_t next = 0;
    for (const std::string& event : events)
        if (next < expected.size() && event == expected[next]) ++next;
    return next == expected.size();
}

bool Has(const std::vector<std::string>& events, const std::string& prefix)
{
    for (const std::string& event : events)
        if (event.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

std::string Bits(const char* event, DWORD bits)
{
    return std::string(event) + " " + std::to_string(bits);
}

std::string Printed(const std::vector<std::string>& events)
{
    std::string text;
    for (const std::string& event : events) text += event + "; ";
    return text;
}

class InsideRun : public ::testing::Test {
protected:
    // Each run asks for a mode of another depth, so that its start-up checks
    // really change the mode.
    void SetUp() override
    {
        ForgetSettings();
        other = ModeOfAnotherDepth();
        ASSERT_NE(other.entry, 0u) << "the display offers no mode of another depth";
        ASSERT_TRUE(StoreSettings(other.entry));
        desktop = CurrentBitsPerPel();
        char path[MAX_PATH];
        GetFullPathNameA("instrumented_report.txt", MAX_PATH, path, nullptr);
        report = path;
        DeleteFileA(report.c_str());
    }
    void TearDown() override { ForgetSettings(); }

    std::string Arguments(const char* fault) const { return std::string(fault) + " \"" + report + "\" /s"; }

    OtherDepth other;
    DWORD desktop = 0;
    std::string report;
};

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
        ASSERT_TRUE(ReadAndConfirmMessageBox(saver.Id(), 30000, box));
        EXPECT_EQ(box.caption, "Kestrune");
        EXPECT_EQ(box.text, "Out of memory");
        EXPECT_EQ(saver.WaitForExit(10000), 0);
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
    HWND form = WaitForFullScreenForm(saver.Id(), 15000);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitForCaptionStart(form, "Kestrune, ", 15000));
    PumpFor(1500);  // an intro would still be dark here
    const Picture shown = ScreenShot();
    shown.Save("intro_skipped.bmp");
    const int coloured =
        shown.Count(RECT{0, 0, shown.width, shown.height}, [](DWORD p) { return !IsDark(p, 40); });
    EXPECT_GT(coloured, shown.width * shown.height / 3);
    PressKey(VK_SPACE);
    EXPECT_EQ(saver.WaitForExit(10000), 0);
    const std::vector<std::string> events = Events(report);
    EXPECT_FALSE(Has(events, "box")) << Printed(events);
    EXPECT_TRUE(InOrder(
        events, {Bits("before", desktop), Bits("mode", other.bitsPerPel), "restore", Bits("after", desktop)}))
        << Printed(events);
}

TEST_F(InsideRun, TheModeIsChangedDuringTheRunAndRestoredAfterAKey)
{
    SaverProcess saver(INSTRUMENTED_SAVER, Arguments("none"), {});
    HWND form = WaitForFullScreenForm(saver.Id(), 15000);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitForCaptionStart(form, "Kestrune, ", 15000));
    PumpFor(1000);
    PressKey(VK_SPACE);
    EXPECT_EQ(saver.WaitForExit(10000), 0);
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
    ASSERT_TRUE(ReadAndConfirmMessageBox(saver.Id(), 30000, box));
    EXPECT_EQ(box.text, "Damaged archive Orvanel.dat: negative entry count -1");
    EXPECT_EQ(saver.WaitForExit(10000), 0);
    const std::vector<std::string> events = Events(report);
    EXPECT_TRUE(InOrder(events, {Bits("before", desktop), Bits("mode", other.bitsPerPel), "restore",
                                 Bits("box", desktop), Bits("after", desktop)}))
        << Printed(events);
}

// A start-up check fails (the extension is taken away through Mesa, by the
// test's own ctest entry): the log stays up until the stop timer ends the
// run 30 seconds later, and then the mode goes back.
TEST_F(InsideRun, TheModeIsRestoredWhenTheStopTimerEndsAFailedStart)
{
    SaverProcess saver(INSTRUMENTED_SAVER, Arguments("none"), {});
    ASSERT_NE(WaitForFullScreenForm(saver.Id(), 15000), nullptr);
    EXPECT_EQ(saver.WaitForExit(45000), 0);
    const std::vector<std::string> events = Events(report);
    EXPECT_FALSE(Has(events, "box")) << Printed(events);
    EXPECT_TRUE(InOrder(
        events, {Bits("before", desktop), Bits("mode", other.bitsPerPel), "restore", Bits("after", desktop)}))
        << Printed(events);
}

}  // namespace
