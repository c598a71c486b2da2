// kestrune.scr /s when the run cannot start: a module data file that cannot
// be read (missing_extension_e2e_test.cpp has the start-up check that fails).
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/stored_settings.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

class FailedStart : public ::testing::Test {
protected:
    void SetUp() override { ForgetSettings(); }
    void TearDown() override { ForgetSettings(); }
};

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
        while (!box && SecondsSince(started) < kMessageBoxComesWithin.Seconds() &&
               saver.WaitForExit(20) == -1)
            box = WaitForWindow(saver.Id(), "#32770", 0);
        const DEVMODEA underTheBox = CurrentMode();
        MessageBoxContent content;
        ASSERT_TRUE(ReadAndConfirmMessageBox(saver.Id(), kMessageBoxComesWithin, content));
        EXPECT_EQ(content.caption, "Kestrune");
        EXPECT_EQ(content.text, c.message);
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
        // The mode is back before the box shows, and stays so.
        EXPECT_TRUE(SameMode(underTheBox, before));
        EXPECT_TRUE(SameMode(CurrentMode(), before));
    }
}

}  // namespace
