// kestrune.scr /s when the run cannot start: a start-up check that fails,
// and a module data file that cannot be read.
#include "saver_process.h"
#include "screen_probe.h"
#include "stored_settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const DWORD kWhite = Rgb(255, 255, 255);
const DWORD kFail = Rgb(255, 200, 150);

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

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
    HWND form = WaitForFullScreenForm(saver.Id(), 15000);
    ASSERT_NE(form, nullptr);

    // Lines 1 to 7 (mode, view, measuring, clock, memory, identification,
    // extensions heading), then the one required extension, an empty line,
    // and the exception.
    const Picture failed = CanvasText("failed", kFail);
    Picture log;
    const Clock::time_point formCame = Clock::now();
    bool shown = false;
    while (!shown && SecondsSince(formCame) < 10 && saver.WaitForExit(100) == -1) {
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
    EXPECT_EQ(saver.WaitForExit(45000), 0);
    const double ended = SecondsSince(formCame);
    std::printf("The failed start ended %.1f s after its form came.\n", ended);
    EXPECT_GE(ended, 29.0);
    EXPECT_LE(ended, 41.0);
}

DEVMODEA CurrentMode()
{
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
    return mode;
}

bool SameMode(const DEVMODEA& a, const DEVMODEA& b)
{
    return a.dmPelsWidth == b.dmPelsWidth && a.dmPelsHeight == b.dmPelsHeight &&
           a.dmBitsPerPel == b.dmBitsPerPel && a.dmDisplayFrequency == b.dmDisplayFrequency;
}

std::string Int32(std::int32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[size_t(i)] = char(std::uint32_t(value) >> (8 * i) & 0xFF);
    return bytes;
}

std::string NameRecord(const std::string& name)
{
    return name + std::string(64 - name.size(), '\0');
}

TEST_F(FailedStart, ADamagedDataFileShowsTheReadersErrorAndRestoresTheDisplayMode)
{
    struct Case {
        const char* damage;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"a picture that runs past the end",
         Int32(1) + NameRecord("desk.bmp") + Int32(4000) + std::string(10, 'x'), "Stream read error"},
        {"a negative entry count", Int32(-1), "Damaged archive Orvanel.dat: negative entry count -1"},
    };
    // The run asks for another depth, where the display offers one, so that
    // the checks really change the mode.
    const DWORD entry = ModeOfAnotherDepth().entry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        ASSERT_TRUE(StoreSettings(entry));

        SaverCopy copy(KESTRUNE_SCR, c.bytes);
        const DEVMODEA before = CurrentMode();
        SaverProcess saver(copy.Program(), "/s", {});
        // Under Xvfb the display reports one mode throughout: what can be
        // seen is that the mode under the box and after the run is the one
        // before it.
        HWND box = nullptr;
        const Clock::time_point started = Clock::now();
        while (!box && SecondsSince(started) < 20 && saver.WaitForExit(20) == -1)
            box = WaitForWindow(saver.Id(), "#32770", 0);
        const DEVMODEA underTheBox = CurrentMode();
        MessageBoxContent content;
        ASSERT_TRUE(ReadAndConfirmMessageBox(saver.Id(), 5000, content));
        EXPECT_EQ(content.caption, "Kestrune");
        EXPECT_EQ(content.text, c.message);
        EXPECT_EQ(saver.WaitForExit(10000), 0);
        // The mode is back before the box shows, and stays so.
        EXPECT_TRUE(SameMode(underTheBox, before));
        EXPECT_TRUE(SameMode(CurrentMode(), before));
    }
}

}  // namespace
