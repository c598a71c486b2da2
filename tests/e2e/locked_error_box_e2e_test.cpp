// kestrune.scr /s whose run cannot start and shows its error box, here for
// a stored "resolution" that cannot be read (text where a number belongs).
// Windows locks the computer of a saver that locks it only once the saver
// has ended: with ScreenSaverIsSecure "1" under the user's Control
// Panel\Desktop (set in this test's lane and put back after) the box ends
// by itself after 30 seconds with no input, and the process with it, exit
// code 0. With "0" the box waits for OK.
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/stored_settings.h"
#include "tests/support/user_value.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

class LockedErrorBox : public ::testing::Test {
protected:
    void SetUp() override { ForgetSettings(); }
    void TearDown() override { ForgetSettings(); }
};

// The stored settings with a "resolution" of text.
bool StoreUnreadableResolution()
{
    HKEY key;
    if (!StoreSettings(0) ||
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return false;
    const bool stored =
        RegSetValueExA(key, "resolution", 0, REG_SZ, reinterpret_cast<const BYTE*>("2"), 2) == ERROR_SUCCESS;
    RegCloseKey(key);
    return stored;
}

TEST_F(LockedErrorBox, TheBoxEndsByItselfAndTheRunWithItOnlyWhenTheSaverLocks)
{
    ASSERT_TRUE(StoreUnreadableResolution());
    UserValue secure("Control Panel\\Desktop", "ScreenSaverIsSecure");
    for (const char* value : {"1", "0"}) {
        SCOPED_TRACE(std::string("ScreenSaverIsSecure ") + value);
        const bool locks = value[0] == '1';
        ASSERT_TRUE(secure.SetText(value));
        const auto started = std::chrono::steady_clock::now();
        SaverProcess saver("/s");
        const HWND box = WaitForWindow(saver.Id(), "#32770", kMessageBoxComesWithin);
        ASSERT_NE(box, nullptr);
        const auto came = std::chrono::steady_clock::now();
        PumpFor(kWindowPaints);
        ScreenShot().Save(std::string("error_box_secure_") + value + ".bmp");  // to look at
        const MessageBoxContent content = ReadMessageBox(box);
        EXPECT_EQ(content.caption, "Kestrune");
        EXPECT_EQ(content.text, "Invalid data type for 'resolution'");

        // Within 40 seconds of the start, a locking run's box is long gone.
        const double deadline = kLockingErrorBoxLasts.Seconds() + kTimedBoxEndsWithin.Seconds();
        const long exit = saver.WaitForExit(DWORD((deadline - SecondsSince(started)) * 1000));
        if (locks) {
            EXPECT_EQ(exit, 0) << "the box did not end by itself";
            EXPECT_GE(SecondsSince(came), kLockingErrorBoxLasts.Seconds() - 1) << "the box ended early";
            std::printf("The box ended %.1f s after it came.\n", SecondsSince(came));
        } else {
            EXPECT_EQ(exit, -1) << "the box ended without OK";
            EXPECT_TRUE(IsWindow(box));
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
        }
    }
}

}  // namespace
