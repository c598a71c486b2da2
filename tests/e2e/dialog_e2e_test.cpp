// The settings dialog of kestrune.scr /c as a user works it: from the
// keyboard through the X server, the blur's box among it, and with a stored
// value it cannot read (dialog_density_e2e_test.cpp has it at a higher
// pixel density).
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

const char kBlurCaption[] = "Blur the desktop when the screen saver locks the computer";

// The blur's box: whether it is ticked, as the dialog shows it.
bool BlurTicked(HWND dialog)
{
    HWND box = FindChildByText(dialog, kBlurCaption);
    return box && SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// This module shows the mode list, the blur's box and OK: the list has the
// focus, Tab goes to the box, to OK and on round; Space or Enter on OK
// stores the four values and closes the dialog.
TEST_F(DialogTest, TabToOkAndPressItStoresTheSettings)
{
    for (const char* keys : {"Tab Tab space", "Tab Tab Tab Tab Tab Return", "shift+Tab space"}) {
        SaverProcess saver("/c");
        HWND dialog = OpenDialog(saver);
        ASSERT_NE(dialog, nullptr) << keys;
        EXPECT_TRUE(BlurTicked(dialog)) << keys;
        EXPECT_TRUE(Xdotool(std::string("key --delay 150 ") + keys)) << keys;
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0) << keys;
        EXPECT_EQ(StoredType("resolution"), DWORD(REG_DWORD)) << keys;
        EXPECT_EQ(StoredType("sound"), DWORD(REG_DWORD)) << keys;
        EXPECT_EQ(StoredType("blur"), DWORD(REG_DWORD)) << keys;
        EXPECT_EQ(StoredType("customize"), DWORD(REG_SZ)) << keys;
        EXPECT_EQ(StoredInteger("resolution"), 0u) << keys;
        EXPECT_EQ(StoredInteger("sound"), 1u) << keys;
        EXPECT_EQ(StoredInteger("blur"), 1u) << keys;
        ForgetSettings();
    }
}

// Space on the blur's box unticks it, and OK stores that; the next dialog
// reads it back unticked, and Space ticks it again.
TEST_F(DialogTest, SpaceTogglesTheBlurAndOkStoresIt)
{
    for (bool ticked : {false, true}) {
        SaverProcess saver("/c");
        HWND dialog = OpenDialog(saver);
        ASSERT_NE(dialog, nullptr) << ticked;
        EXPECT_EQ(BlurTicked(dialog), !ticked);
        EXPECT_TRUE(Xdotool("key --delay 150 Tab space"));
        PumpFor(kInputArrives);
        EXPECT_EQ(BlurTicked(dialog), ticked);
        EXPECT_TRUE(Xdotool("key --delay 150 Tab space"));
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0) << ticked;
        EXPECT_EQ(StoredInteger("blur"), ticked ? 1u : 0u);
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

// A "sound" or a "blur" stored as text cannot be read: the settings run
// shows the registry error, then the dialog with the box ticked, and OK
// stores a number in its place.
TEST_F(DialogTest, AnUnreadableValueIsShownThenRepairedByOk)
{
    for (const char* name : {"sound", "blur"}) {
        ASSERT_TRUE(StoreSettings(0));
        ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kSettingsKey, name, REG_SZ, "0", 2), ERROR_SUCCESS);

        SaverProcess saver("/c");
        MessageBoxContent box;
        ASSERT_TRUE(ReadAndConfirmMessageBox(saver.Id(), kMessageBoxComesWithin, box)) << name;
        EXPECT_EQ(box.caption, "Kestrune");
        EXPECT_EQ(box.text, std::string("Invalid data type for '") + name + "'");
        HWND dialog = OpenDialog(saver);
        ASSERT_NE(dialog, nullptr) << name;
        EXPECT_EQ(WindowText(dialog), "Orvanel Screensaver Settings");
        EXPECT_TRUE(BlurTicked(dialog)) << name;
        EXPECT_TRUE(Xdotool("key --delay 150 Tab Tab space"));
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0) << name;
        EXPECT_EQ(StoredType(name), DWORD(REG_DWORD)) << name;
        EXPECT_EQ(StoredInteger(name), 1u) << name;
        ForgetSettings();
    }
}

}  // namespace
