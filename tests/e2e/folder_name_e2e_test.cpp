// kestrune.scr copied with its module folder into a folder whose name the
// system's ANSI code page cannot spell, as a portable copy under a user's
// own folder: the full-screen run still finds its module folder and plays
// the intro, and the settings run shows its dialog.
#include "tests/support/desktop_input.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/waits.h"

#include "framework/wide_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// Polish, Chinese and Greek: no single ANSI code page holds all three.
const wchar_t kFolderName[] = L"Za\u017c\u00f3\u0142\u0107 \u5f20\u4f1f \u03a9\u03bc\u03ad\u03b3\u03b1";

// The copy, removed with the object.
class ForeignFolderCopy {
public:
    ForeignFolderCopy()
    {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + kFolderName;
        CreateDirectoryW(folder_.c_str(), nullptr);
        CreateDirectoryW((folder_ + L"\\Orvanel").c_str(), nullptr);
        copied_ =
            CopyFileW(WideText(KESTRUNE_SCR).c_str(), Program().c_str(), FALSE) &&
            CopyFileW(WideText(KESTRUNE_LOGO_DAT).c_str(), (folder_ + L"\\Orvanel\\logo.dat").c_str(), FALSE);
    }
    ~ForeignFolderCopy()
    {
        DeleteFileW((folder_ + L"\\Orvanel\\logo.dat").c_str());
        DeleteFileW(Program().c_str());
        RemoveDirectoryW((folder_ + L"\\Orvanel").c_str());
        RemoveDirectoryW(folder_.c_str());
    }
    bool Copied() const { return copied_; }
    std::wstring Program() const { return folder_ + L"\\kestrune.scr"; }

private:
    std::wstring folder_;
    bool copied_ = false;
};

// Whether the screen shows the whole logo: its bright pixels centred and
// between two and three fifths of the screen wide.
bool ShowsWholeLogo(const Picture& shot)
{
    const RECT logo = shot.Bounds(ScreenRect(), [](DWORD p) { return IsBright(p); });
    const int width = logo.right - logo.left;
    return width * 5 > shot.width * 2 && width * 5 < shot.width * 3 &&
           std::abs(logo.left + logo.right - shot.width) <= 32;
}

TEST(ForeignFolderName, TheIntroPlaysAndTheDialogShows)
{
    // The fault this guards against: a Western system's code page (1252)
    // cannot spell the folder's name, so an ANSI call would not find it.
    ASSERT_EQ(GetACP(), 1252u);
    BOOL unspellable = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, kFolderName, -1, nullptr, 0, nullptr, &unspellable);
    ASSERT_TRUE(unspellable);

    ForeignFolderCopy copy;
    ASSERT_TRUE(copy.Copied());
    const std::string program = Utf8Text(copy.Program());
    {
        SaverProcess saver(program, "/s", {});
        ASSERT_NE(WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin), nullptr);
        // The logo stands whole from about seven seconds into the intro.
        bool shown = false;
        const auto end = std::chrono::steady_clock::now() + kWholeLogoShowsWithin.Duration();
        Picture shot;
        while (!shown && std::chrono::steady_clock::now() < end) {
            PumpFor(250);
            shot = ScreenShot();
            shown = ShowsWholeLogo(shot);
        }
        shot.Save("foreign_folder_intro.bmp");
        EXPECT_TRUE(shown);
        PressKey(VK_SPACE);
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    }
    {
        SaverProcess saver(program, "/c", {});
        HWND dialog = WaitForWindow(saver.Id(), "KestruneForm", kDialogComesWithin);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(WindowText(dialog), "Orvanel Screensaver Settings");
        PostMessageA(dialog, WM_CLOSE, 0, 0);
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    }
}

}  // namespace
