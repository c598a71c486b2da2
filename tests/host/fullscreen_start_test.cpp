// The whole full-screen start in one process, as Windows starts the saver
// with /s: a passing start makes the Saver and installs the idle handler;
// a key pressed while the start-up checks run ends the run when they return;
// a start that raises after the display mode was changed has it restored.
#include "framework/application.h"
#include "framework/bitmap.h"
#include "glview/glv.h"
#include "glview/setup_glv.h"
#include "host/host_calls.h"
#include "host/host_state.h"
#include "host/kestrunef.h"
#include "module/saver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {

int restores = 0;

LONG WINAPI CountRestore(DEVMODEA*, DWORD)
{
    ++restores;
    return DISP_CHANGE_SUCCESSFUL;
}

class FullScreenStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Windows starts a full-screen run with /s.
        savedArgc = __argc;
        savedArgv = __argv;
        args[0] = savedArgv[0];
        __argc = 2;
        __argv = args;

        restores = 0;
        restoreDisplayMode = CountRestore;
        fullScreenRun = 0;
        mouseMoves = 0;
        closeRequested = 0;
        startPending = 1;
        introRunning = 1;
        saverStartPending = 1;
    }
    void TearDown() override
    {
        restoreDisplayMode = ChangeDisplaySettingsA;
        __argc = savedArgc;
        __argv = savedArgv;
    }

    int savedArgc = 0;
    char** savedArgv = nullptr;
    char slashS[3] = "/s";
    char* args[3] = {nullptr, slashS, nullptr};
    TApplication app;
};

TEST_F(FullScreenStartTest, APassingStartMakesTheSaverAndInstallsTheIdleHandler)
{
    TForm1* form = nullptr;
    app.CreateForm(form);

    EXPECT_FALSE(app.Terminated());
    EXPECT_TRUE(app.OnIdle);
    EXPECT_EQ(fullScreenRun, 1);
    ASSERT_NE(mainView, nullptr);
    EXPECT_EQ(form->Caption(), "Kestrune, " + mainView->glRenderer);
    EXPECT_FALSE(form->stop->Enabled());
    ASSERT_NE(activeSaver, nullptr);
    EXPECT_EQ(activeSaver->glView, mainView);
    ASSERT_NE(desktopBitmap, nullptr);
    EXPECT_EQ(activeSaver->deskBitmap, desktopBitmap);
    EXPECT_EQ(desktopBitmap->Width(), 1024);
    EXPECT_EQ(desktopBitmap->Height(), 1024);
    EXPECT_NE(activeSaver->quadric, nullptr);
    EXPECT_GT(activeSaver->triangleRate, 0);
    EXPECT_EQ(activeSaver->dataFile, nullptr);  // no Orvanel.dat, and none needed
    EXPECT_TRUE(activeSaver->textures.empty());

    delete form;
    EXPECT_EQ(activeSaver, nullptr);
    EXPECT_EQ(mainView, nullptr);
    EXPECT_EQ(desktopBitmap, nullptr);
    EXPECT_EQ(restores, 1);
}

// The form during its start: the only visible window of this thread with
// the design caption.
BOOL CALLBACK FindStartingForm(HWND window, LPARAM found)
{
    char caption[32] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (!IsWindowVisible(window) || std::string(caption) != "Settings") return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

bool keyPressed = false;

// Runs inside the start-up checks, which let pending messages through.
void CALLBACK PressKey(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    HWND form = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindStartingForm, reinterpret_cast<LPARAM>(&form));
    if (!form) return;
    SendMessageA(form, WM_KEYDOWN, 'A', 0);
    keyPressed = true;
}

TEST_F(FullScreenStartTest, AKeyDuringTheChecksEndsTheRunWhenTheyReturn)
{
    keyPressed = false;
    SetTimer(nullptr, 0, 1, PressKey);
    TForm1* form = nullptr;
    app.CreateForm(form);

    ASSERT_TRUE(keyPressed);
    EXPECT_EQ(closeRequested, 1);
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(app.OnIdle);
    EXPECT_EQ(activeSaver, nullptr);
    EXPECT_NE(mainView, nullptr);  // the checks run to their end and make the view
    EXPECT_EQ(form->Caption(), "Settings");
    EXPECT_FALSE(form->stop->Enabled());

    delete form;
    EXPECT_EQ(mainView, nullptr);
    EXPECT_EQ(restores, 1);
}

DWORD CurrentBitsPerPel()
{
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
    return mode.dmBitsPerPel;
}

// The settings' item for a listed mode of another depth than the current
// one (items 1, 2, ... are the listed modes, in the system's order); 0 when
// the system offers none.
int ItemOfAnotherDepth()
{
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    int item = 0;
    for (DWORD i = 0; EnumDisplaySettingsA(nullptr, i, &mode); ++i) {
        if (mode.dmBitsPerPel <= 8 || mode.dmPelsWidth <= 600 || mode.dmPelsWidth >= 1601) continue;
        ++item;
        if (mode.dmBitsPerPel != CurrentBitsPerPel()) return item;
    }
    return 0;
}

DWORD bitsAfterTheChange = 0;

// The system changes the mode; what comes right after it runs out of memory.
LONG WINAPI ChangeThenRunOutOfMemory(DEVMODEA* mode, DWORD flags)
{
    const LONG result = ChangeDisplaySettingsA(mode, flags);
    bitsAfterTheChange = CurrentBitsPerPel();
    if (result == DISP_CHANGE_SUCCESSFUL) throw std::bad_alloc();
    return result;
}

LONG WINAPI CountAndRestore(DEVMODEA* mode, DWORD flags)
{
    ++restores;
    return ChangeDisplaySettingsA(mode, flags);
}

TEST_F(FullScreenStartTest, ARaiseAfterTheModeChangeStillRestoresTheMode)
{
    const char key[] = "SOFTWARE\\Tessaloom\\Orvanel";
    const int item = ItemOfAnotherDepth();
    ASSERT_GT(item, 0) << "the display offers no mode of another depth";
    HKEY settings = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &settings, nullptr),
              ERROR_SUCCESS);
    const DWORD resolution = DWORD(item), sound = 1;
    RegSetValueExA(settings, "resolution", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&resolution), sizeof resolution);
    RegSetValueExA(settings, "sound", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&sound), sizeof sound);
    RegCloseKey(settings);

    StartupSystem system = SystemStartup();
    system.changeDisplaySettings = ChangeThenRunOutOfMemory;
    startupSystem = &system;
    restoreDisplayMode = CountAndRestore;
    const DWORD bitsBefore = CurrentBitsPerPel();

    TForm1* form = nullptr;
    EXPECT_THROW(app.CreateForm(form), std::bad_alloc);

    startupSystem = &SystemStartup();
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, key);
    EXPECT_NE(bitsAfterTheChange, bitsBefore);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(CurrentBitsPerPel(), bitsBefore);
    EXPECT_EQ(mainView, nullptr);
}

}  // namespace
