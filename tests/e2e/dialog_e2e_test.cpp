// The settings dialog of kestrune.scr /c as a user works it: from the
// keyboard through the X server, and with a stored value it cannot read
// (dialog_density_e2e_test.cpp has it at a higher pixel density).
#include "settings_dialog.h"
#include "tests/support/desktop_input.h"
#include "tests/support/saver_process.h"
#include "tests/support/stored_settings.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The type of a stored value under HKEY_LOCAL_MACHINE; REG_NONE when absent.
DWORD StoredType(const char* name)
{
    DWORD type = REG_NONE;
    RegGetValueA(HKEY_LOCAL_MACHINE, kSettingsKey, name, RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr, nullptr);
    return type;
}

DWORD StoredInteger(const char* name)
{
    DWORD value = 0xDEAD, size = sizeof value;
    RegGetValueA(HKEY_LOCAL_MACHINE, kSettingsKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
}

// This module shows only the mode list and OK: the list has the focus, Tab
// goes to OK and on round; Space or Enter there stores the three values and
// closes the dialog.
TEST_F(DialogTest, TabToOkAndPressItStoresTheSettings)
{
    for (const char* keys : {"Tab space", "Tab Tab Tab Return", "shift+Tab space"}) {
        SaverProcess saver("/c");
        ASSERT_NE(OpenDialog(saver), nullptr) << keys;
        EXPECT_TRUE(Xdotool(std::string("key --delay 150 ") + keys)) << keys;
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0) << keys;
        EXPECT_EQ(StoredType("resolution"), DWORD(REG_DWORD)) << keys;
        EXPECT_EQ(StoredType("sound"), DWORD(REG_DWORD)) << keys;
        EXPECT_EQ(StoredType("customize"), DWORD(REG_SZ)) << keys;
        EXPECT_EQ(StoredInteger("resolution"), 0u) << keys;
        EXPECT_EQ(StoredInteger("sound"), 1u) << keys;
        ForgetSettings();
    }
}

// Down picks the next mode in the list; Esc then closes the dialog as its
// title-bar button does, storing nothing.
TEST_F(DialogTest, EscClosesWithoutStoring)
{
    SaverProcess saver("/c");
    ASSERT_NE(OpenDialog(saver), nullptr);
    EXPECT_TRUE(Xdotool("key --delay 150 Down Escape"));
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    HKEY key;
    EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key), ERROR_SUCCESS);
}

// A "sound" stored as text cannot be read: the settings run shows the
// registry error, then the dialog with the sound box ticked, and OK stores
// a number in its place.
TEST_F(DialogTest, AnUnreadableValueIsShownThenRepairedByOk)
{
    ASSERT_TRUE(StoreSettings(0));
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kSettingsKey, "sound", REG_SZ, "0", 2), ERROR_SUCCESS);

    SaverProcess saver("/c");
    MessageBoxContent box;
    ASSERT_TRUE(ReadAndConfirmMessageBox(saver.Id(), kMessageBoxComesWithin, box));
    EXPECT_EQ(box.caption, "Kestrune");
    EXPECT_EQ(box.text, "Invalid data type for 'sound'");
    HWND dialog = OpenDialog(saver);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(dialog), "Orvanel Screensaver Settings");
    EXPECT_TRUE(Xdotool("key --delay 150 Tab space"));
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    EXPECT_EQ(StoredType("sound"), DWORD(REG_DWORD));
    EXPECT_EQ(StoredInteger("sound"), 1u);
}

}  // namespace
