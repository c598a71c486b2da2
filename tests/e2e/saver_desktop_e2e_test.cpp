// kestrune.scr /s as Windows starts a saver that locks the computer: on a
// desktop of its own, "Screen-saver" (wine explorer
// /desktop=Screen-saver,1024x768), which shows none of the user's windows.
// The user's wallpaper is a 256 x 192 BMP of four coloured quadrants that
// the test writes into the prefix, set with its style under the user's
// Control Panel\Desktop (the values put back after). On that desktop the
// turning desktop shows the wallpaper as its style lays it out, filled or
// tiled (from the same picture as a PNG, beside this test's source), where
// Wine itself draws a desktop's BMP wallpaper centred and a PNG one not at
// all: no capture shows either so. On the user's own desktop the run
// captures the screen.
#include "tests/support/backdrop.h"
#include "tests/support/desktop_input.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/user_value.h"
#include "tests/support/waits.h"

#include <windows.h>

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kWallpaperWidth = 256, kWallpaperHeight = 192;

std::string TemporaryFolder()
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return folder;
}

// The wallpaper as a BMP, written into the prefix's temporary folder.
std::string WriteWallpaper()
{
    const std::string path = TemporaryFolder() + "kestrune_wallpaper.bmp";
    Picture wallpaper{kWallpaperWidth, kWallpaperHeight, {}};
    for (int y = 0; y < kWallpaperHeight; ++y)
        for (int x = 0; x < kWallpaperWidth; ++x)
            wallpaper.pixels.push_back(QuadrantBackdrop::ColourAt(x, y, kWallpaperWidth, kWallpaperHeight));
    wallpaper.Save(path);
    return path;
}

// The kestrune.scr process, once it has come: explorer starts it on its
// desktop. Ended, if it still runs, as this goes, so that no run is left
// to keep the next one out.
class StartedSaver {
public:
    explicit StartedSaver(DWORD milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!process_ && std::chrono::steady_clock::now() < end) {
            const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
            PROCESSENTRY32 entry{};
            entry.dwSize = sizeof entry;
            for (BOOL more = Process32First(snapshot, &entry); more && !process_;
                 more = Process32Next(snapshot, &entry))
                if (lstrcmpiA(entry.szExeFile, "kestrune.scr") == 0) {
                    process_ =
                        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE,
                                    FALSE, entry.th32ProcessID);
                    // One that has ended, and is still listed, is not it.
                    if (process_ && WaitForSingleObject(process_, 0) != WAIT_TIMEOUT) {
                        CloseHandle(process_);
                        process_ = nullptr;
                    }
                }
            CloseHandle(snapshot);
            if (!process_) PumpFor(100);
        }
    }
    ~StartedSaver()
    {
        if (!process_) return;
        if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_, 1);
            WaitForSingleObject(process_, kProcessEndsWithin);
        }
        CloseHandle(process_);
    }
    StartedSaver(const StartedSaver&) = delete;
    StartedSaver& operator=(const StartedSaver&) = delete;

    HANDLE Handle() const { return process_; }

private:
    HANDLE process_ = nullptr;
};

// The colour a picture of the screen shows at each point, sampled in the
// middle of each area: what the wallpaper laid out puts there.
struct Expected {
    POINT at;
    DWORD colour;
};

bool Shows(const Picture& shot, const std::vector<Expected>& points)
{
    for (const Expected& point : points)
        if (!IsNear(shot.At(point.at.x, point.at.y), point.colour, 24)) return false;
    return true;
}

// The run on a desktop of `desktop`'s name, or with none on the user's
// own: the turning desktop, a few degrees into its turn, shows `points`,
// and a click ends the run with code 0.
void ExpectTurningDesktop(const char* desktop, const std::vector<Expected>& points, const std::string& name)
{
    const std::string program = desktop ? "C:\\windows\\explorer.exe" : KESTRUNE_SCR;
    const std::string arguments =
        desktop ? std::string("/desktop=") + desktop + ",1024x768 \"" + KESTRUNE_SCR + "\" /s" : "/s";
    SaverProcess started(program, arguments, {});
    const StartedSaver saver(kFormCoversTheScreenWithin);
    const HANDLE process = saver.Handle();
    ASSERT_NE(process, nullptr) << "no kestrune.scr came";
    // The run's black window over the desktop first: what shows after it
    // is the run's own.
    const auto covered = [&points](const Picture& shot) {
        for (const Expected& point : points)
            if (!IsDark(shot.At(point.at.x, point.at.y))) return false;
        return true;
    };
    auto end = std::chrono::steady_clock::now() + kFormCoversTheScreenWithin.Duration();
    bool isCovered = false;
    while (!(isCovered = covered(ScreenShot())) && std::chrono::steady_clock::now() < end) PumpFor(100);
    ASSERT_TRUE(isCovered) << "the run's window did not cover the screen";
    // Past the checks and the intro, the first picture that shows it.
    PumpFor(kIntroAlmostOver);
    end = std::chrono::steady_clock::now() + kChecksEndWithin.Duration() +
          kTurningDesktopShowsWithin.Duration();
    Picture shot = ScreenShot();
    while (!Shows(shot, points) && std::chrono::steady_clock::now() < end) {
        PumpFor(250);
        shot = ScreenShot();
    }
    shot.Save(name + "_screen.bmp");
    EXPECT_TRUE(Shows(shot, points)) << "the turning desktop does not show the wallpaper as expected: "
                                     << name;
    EXPECT_EQ(WaitForSingleObject(process, 0), DWORD(WAIT_TIMEOUT)) << "the run ended by itself";

    // A click through the X server, which reaches the desktop's window as
    // a user's would.
    ASSERT_TRUE(Xdotool("mousemove 512 384 click 1"));
    EXPECT_EQ(WaitForSingleObject(process, kRunEndsWithin), DWORD(WAIT_OBJECT_0));
    DWORD code = 1;
    GetExitCodeProcess(process, &code);
    EXPECT_EQ(code, 0u);
}

class SaverDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(wallpaper.SetText(WriteWallpaper().c_str())); }

    UserValue wallpaper{"Control Panel\\Desktop", "Wallpaper"};
    UserValue style{"Control Panel\\Desktop", "WallpaperStyle"};
    UserValue tile{"Control Panel\\Desktop", "TileWallpaper"};
};

// The quadrants' colours.
constexpr DWORD kRed = QuadrantBackdrop::TopLeft, kGreen = QuadrantBackdrop::TopRight,
                kBlue = QuadrantBackdrop::BottomLeft, kYellow = QuadrantBackdrop::BottomRight;

TEST_F(SaverDesktopTest, ALockingSaversDesktopShowsTheWallpaperFilled)
{
    ASSERT_TRUE(style.SetText("10"));
    ASSERT_TRUE(tile.SetText("0"));
    // Filled: each quadrant a quarter of the screen.
    ExpectTurningDesktop(
        "Screen-saver",
        {{{256, 192}, kRed}, {{768, 192}, kGreen}, {{256, 576}, kBlue}, {{768, 576}, kYellow}},
        "saver_desktop_fill");
}

// The same wallpaper as a PNG, which Wine's desktop does not draw at all.
TEST_F(SaverDesktopTest, ALockingSaversDesktopShowsTheWallpaperTiled)
{
    const std::string png = TemporaryFolder() + "kestrune_wallpaper.png";
    ASSERT_TRUE(CopyFileA(KESTRUNE_QUADRANTS_PNG, png.c_str(), FALSE));
    ASSERT_TRUE(wallpaper.SetText(png.c_str()));
    ASSERT_TRUE(style.SetText("0"));
    ASSERT_TRUE(tile.SetText("1"));
    // Tiled from the top left corner: four tiles across and down, the
    // quadrants of those next to the middle.
    ExpectTurningDesktop("Screen-saver",
                         {{{576, 432}, kRed},
                          {{704, 432}, kGreen},
                          {{576, 528}, kBlue},
                          {{704, 528}, kYellow},
                          {{448, 336}, kYellow},
                          {{320, 336}, kBlue},
                          {{448, 240}, kGreen}},
                         "saver_desktop_tile");
}

// On the user's own desktop the run captures what the screen shows, as
// before, whatever the wallpaper: here a window of one colour over it.
TEST_F(SaverDesktopTest, TheUsersDesktopIsCapturedAsItShows)
{
    ASSERT_TRUE(style.SetText("10"));
    ASSERT_TRUE(tile.SetText("0"));
    constexpr DWORD kPurple = 0x7030A0;
    Backdrop backdrop([](HDC dc, const RECT& client) { FillWith(dc, client, kPurple); });
    ExpectTurningDesktop(
        nullptr, {{{256, 192}, kPurple}, {{768, 192}, kPurple}, {{256, 576}, kPurple}, {{768, 576}, kPurple}},
        "users_desktop_fill");
}

}  // namespace
