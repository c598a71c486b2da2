// The whole full-screen start in one process, as Windows starts the saver
// with /s: a passing start makes the Saver and installs the idle handler;
// a key pressed while the start-up checks run ends the run when they return;
// a start that raises after the display mode was changed has it restored;
// the monitors beside the primary one are covered for the whole run.
#include "framework/application.h"
#include "framework/bitmap.h"
#include "framework/form.h"
#include "glview/glv.h"
#include "glview/setup_glv.h"
#include "host/kestrunef.h"
#include "host/monitor_covers.h"
#include "module/saver.h"
#include "tests/support/exception_message.h"

#include "saver_process.h"
#include "stored_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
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
        commandLine.mode = RunMode::FullScreen;
        restores = 0;
        system.restoreDisplayMode = CountRestore;
    }

    CommandLine commandLine;
    SystemCalls system = RealSystemCalls();
    TApplication app;
};

TEST_F(FullScreenStartTest, APassingStartMakesTheSaverAndInstallsTheIdleHandler)
{
    TForm1* form = nullptr;
    app.CreateForm(form, commandLine, system);
    const RunState& run = form->run;

    EXPECT_FALSE(app.Terminated());
    EXPECT_TRUE(app.OnIdle);
    EXPECT_TRUE(run.fullScreenRun);
    ASSERT_NE(run.mainView, nullptr);
    EXPECT_EQ(form->Caption(), "Kestrune, " + run.mainView->glRenderer);
    EXPECT_FALSE(form->stop->Enabled());
    ASSERT_NE(run.activeSaver, nullptr);
    EXPECT_EQ(run.activeSaver->glView, run.mainView.get());
    ASSERT_NE(run.desktopBitmap, nullptr);
    EXPECT_EQ(run.activeSaver->deskBitmap, run.desktopBitmap.get());
    EXPECT_EQ(run.desktopBitmap->Width(), 1024);
    EXPECT_EQ(run.desktopBitmap->Height(), 1024);
    EXPECT_NE(run.activeSaver->quadric, nullptr);
    EXPECT_GT(run.activeSaver->triangleRate, 0);
    EXPECT_EQ(run.activeSaver->dataFile, nullptr);  // no Orvanel.dat, and none needed
    EXPECT_TRUE(run.activeSaver->textures.empty());

    // The teardown that deleting the form runs (and runs only once).
    form->FormDestroy(form);
    EXPECT_EQ(run.activeSaver, nullptr);
    EXPECT_EQ(run.mainView, nullptr);
    EXPECT_EQ(run.desktopBitmap, nullptr);
    EXPECT_EQ(restores, 1);
    delete form;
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
    app.CreateForm(form, commandLine, system);
    const RunState& run = form->run;

    ASSERT_TRUE(keyPressed);
    EXPECT_TRUE(run.closeRequested);
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(app.OnIdle);
    EXPECT_EQ(run.activeSaver, nullptr);
    EXPECT_NE(run.mainView, nullptr);  // the checks run to their end and make the view
    EXPECT_EQ(form->Caption(), "Settings");
    EXPECT_FALSE(form->stop->Enabled());

    form->FormDestroy(form);
    EXPECT_EQ(run.mainView, nullptr);
    EXPECT_EQ(restores, 1);
    delete form;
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

bool viewGoneAtTheRestore = false;

LONG WINAPI CountAndRestore(DEVMODEA* mode, DWORD flags)
{
    ++restores;
    viewGoneAtTheRestore = wglGetCurrentContext() == nullptr;
    return ChangeDisplaySettingsA(mode, flags);
}

TEST_F(FullScreenStartTest, ARaiseAfterTheModeChangeStillRestoresTheMode)
{
    const OtherDepth other = ModeOfAnotherDepth();
    ASSERT_NE(other.entry, 0u) << "the display offers no mode of another depth";
    ASSERT_TRUE(StoreSettings(other.entry));

    system.changeDisplaySettings = ChangeThenRunOutOfMemory;
    system.restoreDisplayMode = CountAndRestore;
    viewGoneAtTheRestore = false;
    const DWORD bitsBefore = CurrentBitsPerPel();

    TForm1* form = nullptr;
    EXPECT_THROW(app.CreateForm(form, commandLine, system), std::bad_alloc);

    ForgetSettings();
    EXPECT_NE(bitsAfterTheChange, bitsBefore);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(CurrentBitsPerPel(), bitsBefore);
    EXPECT_TRUE(viewGoneAtTheRestore);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

// A start whose Saver cannot be made, here from an empty Orvanel.dat, fails
// after the idle handler would have gone in: the form that is gone leaves
// the application no idle handler on it. The test program has no module
// folder beside it, so the run reads the data file where it starts.
TEST_F(FullScreenStartTest, AStartWhoseSaverCannotBeMadeLeavesNoIdleHandler)
{
    char temp[MAX_PATH] = {}, previous[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string folder =
        std::string(temp) + "kestrune-damaged-" + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string dataFile = folder + "\\Orvanel.dat";
    std::ofstream(dataFile.c_str(), std::ios::binary).close();
    GetCurrentDirectoryA(MAX_PATH, previous);
    SetCurrentDirectoryA(folder.c_str());

    const std::string message = MessageOf([&] {
        TForm1* form = nullptr;
        app.CreateForm(form, commandLine, system);
    });

    SetCurrentDirectoryA(previous);
    DeleteFileA(dataFile.c_str());
    RemoveDirectoryA(folder.c_str());
    EXPECT_EQ(message.rfind("Damaged archive Orvanel.dat", 0), 0u) << message;
    EXPECT_FALSE(app.OnIdle);
    EXPECT_EQ(restores, 1);
}

std::vector<DisplayMonitor> OneMonitor()
{
    return {{RECT{0, 0, 1024, 768}, true}};
}

// The primary monitor in the middle of the list, one to its right, one to
// its left and lower.
std::vector<DisplayMonitor> ThreeMonitors()
{
    return {
        {RECT{1024, 0, 2304, 1024}, false}, {RECT{0, 0, 1024, 768}, true}, {RECT{-800, 168, 0, 768}, false}};
}

// The visible top-level windows of this process apart from `form`.
std::vector<HWND> OtherWindows(HWND form)
{
    std::vector<HWND> windows = VisibleWindows(GetCurrentProcessId());
    windows.erase(std::remove(windows.begin(), windows.end(), form), windows.end());
    return windows;
}

// Full-screen starts whose form is not the application's main form, so
// that closing it shows as hiding it, as in the other host tests.
class MonitorCoverTest : public FullScreenStartTest {
protected:
    void SetUp() override
    {
        FullScreenStartTest::SetUp();
        app.CreateForm(mainStandIn);
    }
    void TearDown() override { ForgetSettings(); }
    // Each start makes a run of its own, as a process's first.
    TForm1* Start() { return new TForm1(&app, commandLine, system); }
    TForm* mainStandIn = nullptr;
};

TEST_F(MonitorCoverTest, EveryOtherMonitorIsCoveredInBlackOnTopWithoutACursor)
{
    system.monitors = ThreeMonitors;
    TForm1* form = Start();
    std::vector<HWND> covers = OtherWindows(form->Handle());
    ASSERT_EQ(covers.size(), 2u);
    const RECT expected[] = {{1024, 0, 2304, 1024}, {-800, 168, 0, 768}};
    for (size_t i = 0; i < covers.size(); ++i) {
        SCOPED_TRACE(i);
        RECT r;
        GetWindowRect(covers[i], &r);
        EXPECT_TRUE(std::find_if(std::begin(expected), std::end(expected),
                                 [&](const RECT& e) { return EqualRect(&e, &r); }) != std::end(expected));
        EXPECT_TRUE(GetWindowLongPtrA(covers[i], GWL_EXSTYLE) & WS_EX_TOPMOST);
        const LONG_PTR style = GetWindowLongPtrA(covers[i], GWL_STYLE);
        EXPECT_TRUE(style & WS_POPUP);
        EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME));

        // Its background paints black, and the pointer over it is hidden.
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
        HGDIOBJ old = SelectObject(memory, bitmap);
        SetPixel(memory, 4, 4, RGB(255, 255, 255));
        SendMessageA(covers[i], WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0);
        EXPECT_EQ(GetPixel(memory, 4, 4), RGB(0, 0, 0));
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        ::SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
        SendMessageA(covers[i], WM_SETCURSOR, reinterpret_cast<WPARAM>(covers[i]),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), nullptr);
    }
    delete form;
}

// The test display is one screen: the system lists one primary monitor,
// which a run leaves uncovered.
TEST_F(MonitorCoverTest, TheSystemListsTheDisplayAsOnePrimaryMonitor)
{
    const std::vector<DisplayMonitor> monitors = RealSystemCalls().monitors();
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_TRUE(monitors[0].primary);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    EXPECT_TRUE(EqualRect(&monitors[0].area, &screen));
    TForm1* form = Start();
    EXPECT_TRUE(OtherWindows(form->Handle()).empty());
    delete form;
}

TEST_F(MonitorCoverTest, OneMonitorGetsNoCover)
{
    system.monitors = OneMonitor;
    TForm1* form = Start();
    EXPECT_TRUE(OtherWindows(form->Handle()).empty());
    delete form;
}

// Input on a cover follows the form's rules: any key or button ends the
// run, and mouse moves count together with the form's own.
TEST_F(MonitorCoverTest, InputOnACoverEndsTheRunAsOnTheForm)
{
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        int formMoves;  // mouse moves on the form first
    } cases[] = {
        {"a key", WM_KEYDOWN, 'A', 0},
        {"an X button", WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1), 0},
        {"the sixth move, three of them on the form", WM_MOUSEMOVE, 0, 3},
    };
    system.monitors = ThreeMonitors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TForm1* form = Start();
        std::vector<HWND> covers = OtherWindows(form->Handle());
        covers.erase(std::remove(covers.begin(), covers.end(), mainStandIn->Handle()), covers.end());
        ASSERT_EQ(covers.size(), 2u);
        // The system may have sent a move of its own to a window that came
        // up under the pointer; it counts like any other.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        const int& mouseMoves = form->run.mouseMoves;
        while (mouseMoves < c.formMoves)
            SendMessageA(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(mouseMoves, 0));
        const int sends = c.message == WM_MOUSEMOVE ? 6 - mouseMoves : 1;
        for (int i = 0; i < sends; ++i) {
            EXPECT_TRUE(form->Visible()) << "before input " << i;
            const int before = mouseMoves;
            SendMessageA(covers[size_t(i) % 2], c.message, c.wParam, MAKELPARAM(i, i));
            if (c.message == WM_MOUSEMOVE) {
                EXPECT_EQ(mouseMoves, before + 1);
            }
        }
        EXPECT_FALSE(form->Visible());
        delete form;
    }
}

TEST_F(MonitorCoverTest, TheCoversGoOnEveryWayOut)
{
    system.monitors = ThreeMonitors;
    // Each way out closes the form; the covers go with the teardown, which
    // runs when the process ends (here: when the form is deleted).
    {
        SCOPED_TRACE("a key");
        TForm1* form = Start();
        ASSERT_EQ(OtherWindows(form->Handle()).size(), 2u);
        SendMessageA(form->Handle(), WM_KEYDOWN, 'A', 0);
        EXPECT_FALSE(form->Visible());
        delete form;
        EXPECT_EQ(OtherWindows(mainStandIn->Handle()).size(), 0u);
    }
    {
        SCOPED_TRACE("the stop timer of a failed start");
        system.readTimestamp = [] { return std::uint64_t(1000); };  // no clock: too slow a processor
        TForm1* form = Start();
        EXPECT_TRUE(form->stop->Enabled());
        ASSERT_EQ(OtherWindows(form->Handle()).size(), 2u);
        form->stopTimer(form->stop);
        EXPECT_FALSE(form->Visible());
        delete form;
        EXPECT_EQ(OtherWindows(mainStandIn->Handle()).size(), 0u);
    }
    {
        SCOPED_TRACE("an error during the start");
        system.readTimestamp = RealSystemCalls().readTimestamp;
        system.changeDisplaySettings = [](DEVMODEA*, DWORD) -> LONG { return DISP_CHANGE_FAILED; };
        const OtherDepth other = ModeOfAnotherDepth();
        ASSERT_NE(other.entry, 0u);
        ASSERT_TRUE(StoreSettings(other.entry));
        EXPECT_EQ(MessageOf([&] { Start(); }), "Change resolution failed!");
        EXPECT_EQ(OtherWindows(mainStandIn->Handle()).size(), 0u);
    }
}

}  // namespace
