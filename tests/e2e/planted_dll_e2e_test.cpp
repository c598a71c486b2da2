// kestrune.scr in a folder where someone has put DLLs named as the GL
// libraries it uses, opengl32.dll and glu32.dll: a copy of the saver in a
// Downloads folder, or the portable zip's folder. Neither is one of Windows'
// known DLLs, which Windows would look for beside the executable first. The
// saver loads neither from there, and runs as usual.
#include "tests/support/backdrop.h"
#include "tests/support/desktop_input.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/stored_settings.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

const char* const kGlLibraries[] = {"opengl32.dll", "glu32.dll"};

// The stand-ins (stand_in_dll.cpp) copied into a folder; removed with the
// object, together with the marks they left there.
class StandIns {
public:
    explicit StandIns(const std::string& folder) : folder_(folder)
    {
        for (const char* dll : kGlLibraries)
            if (!CopyFileA((std::string(STAND_IN_DLLS) + "\\" + dll).c_str(), Path(dll).c_str(), FALSE))
                placed_ = false;
    }
    ~StandIns()
    {
        for (const char* dll : kGlLibraries) {
            DeleteFileA(Path(dll).c_str());
            Forget(dll);
        }
    }
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    bool Placed() const { return placed_; }
    // Whether a process has loaded the stand-in since it was placed.
    bool Loaded(const char* dll) const
    {
        return GetFileAttributesA(Mark(dll).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    void Forget(const char* dll) const { DeleteFileA(Mark(dll).c_str()); }
    std::string Folder() const { return folder_; }

private:
    std::string Path(const char* dll) const { return folder_ + "\\" + dll; }
    std::string Mark(const char* dll) const { return Path(dll) + ".loaded"; }

    std::string folder_;
    bool placed_ = true;
};

// Whether this process, asking for the DLL by name with the stand-ins' folder
// searched ahead of System32, gets the stand-in. Wine gives a DLL of its own
// the Windows search order only as its DLL overrides say (the test's
// environment does, for these two: tests/e2e/CMakeLists.txt); otherwise it
// would load its own wherever the stand-in lay, and the run below would
// show nothing.
bool StandInFoundAheadOfSystem32(const StandIns& standIns, const char* dll)
{
    SetDllDirectoryA(standIns.Folder().c_str());
    const HMODULE module = LoadLibraryA(dll);
    SetDllDirectoryA(nullptr);
    if (module) FreeLibrary(module);
    const bool loaded = standIns.Loaded(dll);
    standIns.Forget(dll);
    return loaded;
}

// The full-screen run as usual: the intro, once the start-up checks have
// named the renderer in the caption, then after its twelve seconds the
// turning desktop, the backdrop's quadrants turned about the screen's centre
// so that the screen's corners lie outside it; a key ends it.
void RunsAsUsual(SaverProcess& saver)
{
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    ASSERT_NE(form, nullptr) << "no full-screen form";
    ASSERT_TRUE(WaitForCaptionStart(form, "Kestrune, ", kChecksEndWithin)) << "no intro";
    const auto introStart = std::chrono::steady_clock::now();
    ASSERT_TRUE(QuadrantBackdrop::ShowsAfterTheIntro(introStart)) << "no desktop after the intro";
    EXPECT_GT(SecondsSince(introStart), 10.0);
    PumpFor(kTurnPicturesApart);  // turned by two degrees more
    const Picture turned = ScreenShot();
    turned.Save("planted_dll_turned.bmp");
    EXPECT_TRUE(QuadrantBackdrop::ShownIn(turned));
    EXPECT_TRUE(IsDark(turned.At(1, 1), 8) && IsDark(turned.At(turned.width - 2, turned.height - 2), 8));
    ASSERT_EQ(saver.WaitForExit(0), -1);
    PressKey(VK_SPACE);
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
}

TEST(PlantedDlls, TheSaverLoadsNeitherAndRunsAsUsual)
{
    ForgetSettings();  // the desktop resolution
    QuadrantBackdrop backdrop;
    SaverCopy copy(KESTRUNE_SCR);
    StandIns standIns(copy.Folder());
    ASSERT_TRUE(standIns.Placed());
    for (const char* dll : kGlLibraries) ASSERT_TRUE(StandInFoundAheadOfSystem32(standIns, dll)) << dll;

    {
        SaverProcess saver(copy.Program(), "/s", {});
        RunsAsUsual(saver);
    }
    for (const char* dll : kGlLibraries)
        EXPECT_FALSE(standIns.Loaded(dll)) << dll << " from beside the saver";
}

}  // namespace
