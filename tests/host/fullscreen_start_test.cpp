// The whole full-screen start in one process, as Windows starts the saver
// with /s: a passing start makes the Saver and installs the idle handler;
// a key pressed while the start-up checks run ends the run when they return.
#include "framework/application.h"
#include "framework/bitmap.h"
#include "glview/glv.h"
#include "host/host_calls.h"
#include "host/host_state.h"
#include "host/kestrunef.h"
#include "module/saver.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace
