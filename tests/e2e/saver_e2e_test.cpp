// kestrune.scr as Windows starts it: the mode switches, one process of each
// kind, the preview in a window of ours, the settings dialog.
#include "link_caption.h"
#include "tests/support/desktop_input.h"
#include "tests/support/saver_process.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char kSettingsKey[] = "SOFTWARE\\Tessaloom\\Orvanel";
const char kFormClass[] = "KestruneForm";

class SaverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSettingsKey);
        RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey);
    }
    void TearDown() override
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSettingsKey);
        RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey);
    }

    // Whether the preview window shows the logo at (5, 20) now; what it
    // shows in `seen`.
    static bool LogoShownIn(HWND window, std::vector<DWORD>& seen)
    {
        int width = 0, height = 0;
        std::vector<DWORD> logo = LoadBmpPixels(KESTRUNE_LOGO_BMP, width, height);
        EXPECT_EQ(width, 140);
        EXPECT_EQ(height, 70);
        // Read from the screen: what the saver draws from its own process
        // need not be in this process's copy of the window.
        RECT whole;
        GetClientRect(window, &whole);
        RECT onScreen = whole;
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
        seen = ReadPixels(nullptr, onScreen);
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 140; ++x)
                if (seen[size_t(20 + y) * size_t(whole.right) + size_t(5 + x)] !=
                    logo[size_t(y) * 140 + size_t(x)])
                    return false;
        return true;
    }

    // Waits until the preview window shows the logo at (5, 20).
    static bool ShowsLogo(HWND window, DWORD milliseconds)
    {
        std::vector<DWORD> seen;
        for (DWORD waited = 0; waited < milliseconds; waited += 100) {
            if (LogoShownIn(window, seen)) return true;
            PumpFor(100);
        }
        RECT whole;
        GetClientRect(window, &whole);
        SaveBmp("preview_seen.bmp", seen, whole.right, whole.bottom);  // to look at
        return false;
    }
};

TEST_F(SaverTest, StartsWithoutARunModeEndAtOnceShowingNothing)
{
    for (const char* arguments : {"", "/x", "-c", "s", "/q 4711"}) {
        SaverProcess saver(arguments);
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0) << arguments;
        EXPECT_FALSE(saver.ShowedWindow()) << arguments;
    }
}

// /s starts a full-screen run: the form covers the screen without a border
// and, once the start-up checks have passed, names the renderer; a key ends
// it. /c shows the settings dialog.
TEST_F(SaverTest, SwitchesAreFoundAnywhereInTheFirstArgumentInAnyCase)
{
    struct Case {
        const char* arguments;
        bool fullScreen;
    } cases[] = {{"/S", true},       {"/s/c", true}, {"/c/s", true},
                 {"/c:1234", false}, {"/C", false},  {"x/cx", false}};
    for (const Case& c : cases) {
        SaverProcess saver(c.arguments);
        if (c.fullScreen) {
            HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
            ASSERT_NE(form, nullptr) << c.arguments;
            EXPECT_TRUE(WaitForCaptionStart(form, "Kestrune, ", kChecksEndWithin)) << c.arguments;
            PumpFor(kFirstIdle);  // it brings the form to the front
            PressKey(VK_SPACE);
        } else {
            HWND dialog = WaitForWindow(saver.Id(), kFormClass, kDialogComesWithin);
            ASSERT_NE(dialog, nullptr) << c.arguments;
            EXPECT_EQ(WindowText(dialog), "Orvanel Screensaver Settings");
            PostMessageA(dialog, WM_CLOSE, 0, 0);  // the title bar's close button
        }
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0) << c.arguments;
    }
    // Closing the dialog with its title-bar button stores nothing.
    HKEY key;
    EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_READ, &key), ERROR_SUCCESS);
}

TEST_F(SaverTest, SettingsDialogLayoutForThisModule)
{
    SaverProcess saver("/c");
    HWND dialog = WaitForWindow(saver.Id(), kFormClass, kDialogComesWithin);
    ASSERT_NE(dialog, nullptr);
    PumpFor(kWindowPaints);
    RECT outer, client;
    GetWindowRect(dialog, &outer);
    GetClientRect(dialog, &client);
    EXPECT_EQ(outer.bottom - outer.top, 244);
    EXPECT_EQ(WindowText(dialog), "Orvanel Screensaver Settings");
    EXPECT_TRUE(GetWindowLongPtrA(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(GetWindowLongPtrA(dialog, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_NEAR((outer.left + outer.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);

    HWND hardware = FindChildByText(dialog, "Hardware Settings");
    HWND customize = FindChildByText(dialog, "Customize");
    HWND soundBox = FindChildByText(dialog, "Enable Sound");
    HWND blurBox = FindChildByText(dialog, "Blur the desktop when the screen saver locks the computer");
    HWND ok = FindChildByText(dialog, "OK");
    HWND link = FindChildByText(dialog, KESTRUNE_LINK_CAPTION);
    ASSERT_TRUE(hardware && customize && soundBox && blurBox && ok && link);
    EXPECT_TRUE(IsWindowVisible(hardware));
    EXPECT_TRUE(IsWindowVisible(blurBox));
    EXPECT_FALSE(IsWindowVisible(customize));
    EXPECT_FALSE(IsWindowVisible(soundBox));
    EXPECT_TRUE(IsWindowVisible(ok));
    EXPECT_TRUE(IsWindowVisible(link));

    // OK keeps its distance to the bottom edge; the link lies along it.
    auto InClient = [&](HWND child) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    RECT okRect = InClient(ok), linkRect = InClient(link);
    EXPECT_EQ(okRect.top, 368 - (416 - client.bottom));
    EXPECT_EQ(okRect.left, 200);
    EXPECT_EQ(linkRect.bottom, client.bottom);
    EXPECT_EQ(linkRect.right - linkRect.left, client.right);
    EXPECT_LT(okRect.bottom, linkRect.top);

    // On the screen: the link's navy text on the button face, in the bottom rows.
    std::vector<DWORD> shot = ReadPixels(nullptr, outer);
    int width = outer.right - outer.left, height = outer.bottom - outer.top;
    SaveBmp("settings_dialog.bmp", shot, width, height);
    RECT linkArea = linkRect;
    MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&linkArea), 2);
    OffsetRect(&linkArea, -outer.left, -outer.top);
    int navy = 0;
    for (int y = linkArea.top; y < linkArea.bottom; ++y)
        for (int x = linkArea.left; x < linkArea.right; ++x)
            navy += shot[size_t(y) * size_t(width) + size_t(x)] == 0x000080;
    EXPECT_GT(navy, 50);

    // OK stores the dialog and ends the run.
    SendMessageA(ok, BM_CLICK, 0, 0);
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    DWORD value = 0xDEAD, size = sizeof value;
    EXPECT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, kSettingsKey, "resolution", RRF_RT_REG_DWORD, nullptr, &value,
                           &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, 0u);
    size = sizeof value;
    RegGetValueA(HKEY_LOCAL_MACHINE, kSettingsKey, "sound", RRF_RT_REG_DWORD, nullptr, &value, &size);
    EXPECT_EQ(value, 1u);
}

TEST_F(SaverTest, PreviewDrawsTheLogoAndEndsWithItsWindow)
{
    PreviewWindow box;
    SaverProcess saver("/p " + box.Argument());
    EXPECT_TRUE(ShowsLogo(box.Handle(), kPreviewShowsTheLogoWithin));
    EXPECT_EQ(saver.WaitForExit(kStillRunsAfter), -1);  // no end of its own while the window lives
    box.Destroy();
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
}

// The Screen Saver page ends a preview with TerminateProcess and starts the
// next at once, while the one it ended may still hold the preview's mutex:
// twenty times in a row the next one draws its logo. Each draws into a box
// of its own, shown in front of the one before and blank until then, so
// that each logo seen is the new preview's.
TEST_F(SaverTest, APreviewEndedFromOutsideAndStartedAgainAtOnceDrawsItsLogoEveryTime)
{
    auto box = std::make_unique<PreviewWindow>();
    auto preview = std::make_unique<SaverProcess>("/p " + box->Argument());
    ASSERT_TRUE(ShowsLogo(box->Handle(), kPreviewShowsTheLogoWithin));
    for (int restart = 1; restart <= 20; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart));
        auto nextBox = std::make_unique<PreviewWindow>();
        std::vector<DWORD> seen;
        ASSERT_FALSE(LogoShownIn(nextBox->Handle(), seen));
        preview->EndFromOutside();
        auto next = std::make_unique<SaverProcess>("/p " + nextBox->Argument());
        EXPECT_TRUE(ShowsLogo(nextBox->Handle(), kPreviewShowsTheLogoWithin));
        EXPECT_NE(preview->WaitForExit(kProcessEndsWithin), -1);
        preview = std::move(next);
        box = std::move(nextBox);
    }
    box->Destroy();
    EXPECT_EQ(preview->WaitForExit(kRunEndsWithin), 0);
}

TEST_F(SaverTest, PreviewIntoAHandleThatIsNoWindowEndsAtOnce)
{
    PreviewWindow gone;
    std::string stale = gone.Argument();
    gone.Destroy();
    for (const std::string& arguments : {"/p " + stale, std::string("/p 0")}) {
        SaverProcess saver(arguments);
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0) << arguments;
        EXPECT_FALSE(saver.ShowedWindow()) << arguments;
    }
}

// The box fits the screen, whatever the argument: a long one shows cut.
TEST_F(SaverTest, PreviewWithoutANumberShowsTheConversionError)
{
    const std::string digits(10000, '9');
    struct Case {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"/p", "'' is not a valid integer value"},
        {"/p abc", "'abc' is not a valid integer value"},
        {"/P 12x", "'12x' is not a valid integer value"},
        {"/p " + digits, "'" + digits.substr(0, 32) + "...' is not a valid integer value"},
    };
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    for (const Case& c : cases) {
        const std::string what = c.arguments.substr(0, 16);
        SaverProcess saver(c.arguments);
        MessageBoxContent box;
        ASSERT_TRUE(ReadAndConfirmMessageBox(saver.Id(), kMessageBoxComesWithin, box)) << what;
        EXPECT_EQ(box.caption, "Kestrune");
        EXPECT_EQ(box.text, c.message);
        EXPECT_GE(box.bounds.left, screen.left) << what;
        EXPECT_GE(box.bounds.top, screen.top) << what;
        EXPECT_LE(box.bounds.right, screen.right) << what;
        EXPECT_LE(box.bounds.bottom, screen.bottom) << what;
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0) << what;
    }
}

TEST_F(SaverTest, OneProcessOfEachKindAtATime)
{
    SaverProcess settings("/c");
    HWND dialog = WaitForWindow(settings.Id(), kFormClass, kDialogComesWithin);
    ASSERT_NE(dialog, nullptr);

    // Another settings dialog or a full-screen start: the second "other".
    for (const char* arguments : {"/c", "/s", ""}) {
        SaverProcess second(arguments);
        EXPECT_EQ(second.WaitForExit(kRunEndsWithin), 0) << arguments;
        EXPECT_FALSE(second.ShowedWindow()) << arguments;
    }

    // A preview runs beside the settings; a second preview does not.
    PreviewWindow box;
    SaverProcess preview("/p " + box.Argument());
    EXPECT_TRUE(ShowsLogo(box.Handle(), kPreviewShowsTheLogoWithin));
    PreviewWindow otherBox;
    SaverProcess secondPreview("/p " + otherBox.Argument());
    EXPECT_EQ(secondPreview.WaitForExit(kRunEndsWithin), 0);
    EXPECT_EQ(preview.WaitForExit(kStillRunsAfter), -1);
    EXPECT_TRUE(IsWindow(dialog));

    PostMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_EQ(settings.WaitForExit(kRunEndsWithin), 0);
    box.Destroy();
    EXPECT_EQ(preview.WaitForExit(kRunEndsWithin), 0);
}

}  // namespace
