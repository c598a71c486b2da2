// The whole full-screen run in one process, as Windows starts the saver
// with /s: a passing start makes the effects and installs the idle work; a
// key pressed while the start-up checks run ends the run when they return;
// a start that raises after the display mode was changed has it restored;
// input ends the run, a mouse-move event only where it moved the pointer;
// the stop timer of a failed start.
#include "fullscreen_run_fixture.h"

#include "content/texture.h"
#include "framework/application.h"
#include "framework/bitmap.h"
#include "framework/form.h"
#include "glview/gl_view.h"
#include "glview/pixel_format.h"
#include "host/fullscreen_run.h"
#include "host/settings_dialog.h"
#include "intro/intro_state.h"
#include "module/saver.h"
#include "tests/support/allocation_fault.h"
#include "tests/support/exception_message.h"

#include "tests/support/stored_settings.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {

TEST_F(FullScreenRunTest, APassingStartMakesTheEffectsAndInstallsTheIdleWork)
{
    auto run = StartMainRun();
    const FullScreenParts& parts = run->Parts();

    EXPECT_FALSE(app.Terminated());
    EXPECT_TRUE(app.OnIdle);
    EXPECT_TRUE(run->InputEndsRun());
    ASSERT_NE(parts.view, nullptr);
    EXPECT_EQ(run->Window().Caption(), "Kestrune, " + parts.view->glRenderer);
    EXPECT_FALSE(parts.stopTimer->Enabled());
    ASSERT_NE(parts.turningDesktop, nullptr);
    ASSERT_NE(parts.intro, nullptr);
    EXPECT_EQ(parts.intro->State(), nullptr);  // made by the first idle call
    const Saver& saver = parts.turningDesktop->PrimarySaver();
    EXPECT_EQ(&saver.View(), parts.view.get());
    // The Saver holds the desktop, at the screen's own size, until it starts.
    EXPECT_EQ(parts.desktop.bitmap, nullptr);
    ASSERT_NE(saver.Desktop(), nullptr);
    EXPECT_EQ(saver.Desktop()->Width(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(saver.Desktop()->Height(), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_NE(saver.Quadric(), nullptr);
    EXPECT_GT(saver.TriangleRate(), 0);
    EXPECT_EQ(saver.DataFile(), nullptr);  // no Orvanel.dat, and none needed
    EXPECT_EQ(saver.Picture(), nullptr);

    // The teardown, once, when the run goes; the idle work goes with it.
    run.reset();
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(app.OnIdle);
}

// The window during its start: the only visible window of this thread with
// the design caption.
BOOL CALLBACK FindStartingWindow(HWND window, LPARAM found)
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
    HWND window = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindStartingWindow, reinterpret_cast<LPARAM>(&window));
    if (!window) return;
    SendMessageA(window, WM_KEYDOWN, 'A', 0);
    keyPressed = true;
}

TEST_F(FullScreenRunTest, AKeyDuringTheChecksEndsTheRunWhenTheyReturn)
{
    keyPressed = false;
    SetTimer(nullptr, 0, 1, PressKey);
    auto run = StartMainRun();
    const FullScreenParts& parts = run->Parts();

    ASSERT_TRUE(keyPressed);
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(app.OnIdle);
    EXPECT_EQ(parts.turningDesktop, nullptr);
    EXPECT_NE(parts.view, nullptr);  // the checks run to their end and make the view
    EXPECT_EQ(run->Window().Caption(), "Settings");
    EXPECT_FALSE(parts.stopTimer->Enabled());

    run.reset();
    EXPECT_EQ(restores, 1);
}

TEST_F(FullScreenRunTest, ARaiseAfterTheModeChangeStillRestoresTheMode)
{
    const OtherDepth other = ModeOfAnotherDepth();
    ASSERT_NE(other.entry, 0u) << "the display offers no mode of another depth";
    ASSERT_TRUE(StoreSettings(other.entry));

    // The system changes the mode; what comes right after it runs out of
    // memory.
    DWORD bitsAfterTheChange = 0;
    system.changeDisplaySettings = [&bitsAfterTheChange](DEVMODEA* mode, DWORD flags) {
        const LONG result = ChangeDisplaySettingsA(mode, flags);
        bitsAfterTheChange = CurrentBitsPerPel();
        if (result == DISP_CHANGE_SUCCESSFUL) throw std::bad_alloc();
        return result;
    };
    bool viewGoneAtTheRestore = false;
    system.restoreDisplayMode = [&](DEVMODEA* mode, DWORD flags) {
        ++restores;
        viewGoneAtTheRestore = wglGetCurrentContext() == nullptr;
        return ChangeDisplaySettingsA(mode, flags);
    };
    const DWORD bitsBefore = CurrentBitsPerPel();

    EXPECT_THROW(StartMainRun(), std::bad_alloc);

    ForgetSettings();
    EXPECT_NE(bitsAfterTheChange, bitsBefore);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(CurrentBitsPerPel(), bitsBefore);
    EXPECT_TRUE(viewGoneAtTheRestore);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

// The display mode goes back at the end of a run that made a view, or that
// was to change the mode, and only then.
TEST_F(FullScreenRunTest, TheDisplayModeIsRestoredWhenAViewExistsOrTheChecksChangedIt)
{
    const OtherDepth other = ModeOfAnotherDepth();
    ASSERT_NE(other.entry, 0u) << "the display offers no mode of another depth";
    struct Case {
        const char* what;
        DWORD resolution;
        bool failBeforeTheChecks;
        int restores;
    } cases[] = {
        {"view, desktop mode kept", 0, false, 1},
        {"view, mode changed", other.entry, false, 1},
        {"no view, desktop mode kept", 0, true, 0},
    };
    system.changeDisplaySettings = [](DEVMODEA*, DWORD) -> LONG { return DISP_CHANGE_SUCCESSFUL; };
    for (const Case& c : cases) {
        ASSERT_TRUE(StoreSettings(c.resolution)) << c.what;
        system.monitors =
            c.failBeforeTheChecks ? +[]() -> std::vector<DisplayMonitor> { throw std::bad_alloc(); }
                                  : RealSystemCalls().monitors;
        restores = 0;
        try {
            Start();
        } catch (const std::bad_alloc&) {
            EXPECT_TRUE(c.failBeforeTheChecks) << c.what;
        }
        EXPECT_EQ(restores, c.restores) << c.what;
    }
    ForgetSettings();
}

// A start whose turning desktop cannot be made, here from an empty
// Orvanel.dat, fails after the idle work would have gone in: the run that is
// gone leaves the application no idle handler on it. The test program has no
// module folder beside it, so the run reads the data file where it starts.
TEST_F(FullScreenRunTest, AStartWhoseSaverCannotBeMadeLeavesNoIdleHandler)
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

    const std::string message = MessageOf([&] { StartMainRun(); });

    SetCurrentDirectoryA(previous);
    DeleteFileA(dataFile.c_str());
    RemoveDirectoryA(folder.c_str());
    EXPECT_EQ(message.rfind("Damaged archive Orvanel.dat", 0), 0u) << message;
    EXPECT_FALSE(app.OnIdle);
    EXPECT_EQ(restores, 1);
}

// Runs whose window is not the application's main form, so that closing it
// shows as hiding it.
class FullScreenInputTest : public FullScreenRunTest {
protected:
    void SetUp() override
    {
        FullScreenRunTest::SetUp();
        mainStandIn = new TForm(&app);
        app.SetMainForm(mainStandIn);
        GetCursorPos(&pointer);
        run = Start();
    }

    TForm& Window() const { return run->Window(); }
    bool Closed() const { return !Window().Visible(); }
    // An event on the window at a screen position; the window covers the
    // screen from its top left corner.
    void SendMouseMoveTo(POINT at)
    {
        SendMessageA(Window().Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    }
    // Moves, each to a new position, none where the pointer stands.
    void SendMouseMoves(int count)
    {
        for (int i = 0; i < count; ++i) SendMouseMoveTo(POINT{pointer.x + ++movesSent, pointer.y});
    }
    void HandlePendingMessages()
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }

    TForm* mainStandIn = nullptr;
    // Where the pointer stood as the run started.
    POINT pointer{};
    int movesSent = 0;
    std::unique_ptr<FullScreenRun> run;
};

// Any key or button ends a full-screen run; the same input leaves the
// settings dialog open.
TEST_F(FullScreenInputTest, InputClosesOnlyAFullScreenRun)
{
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
    } cases[] = {
        {"key", WM_KEYDOWN, 'A'},
        {"modifier alone", WM_KEYDOWN, VK_SHIFT},
        {"system key", WM_SYSKEYDOWN, VK_MENU},
        {"left button", WM_LBUTTONDOWN, MK_LBUTTON},
        {"right button", WM_RBUTTONDOWN, MK_RBUTTON},
        {"middle button", WM_MBUTTONDOWN, MK_MBUTTON},
        {"X1 button", WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1)},
        {"X2 button", WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON2, XBUTTON2)},
    };
    SettingsDialog dialog(&app, ReadSettings(false), system);
    for (bool fullScreen : {false, true}) {
        TForm& target = fullScreen ? Window() : static_cast<TForm&>(dialog);
        for (const Case& c : cases) {
            target.Show();
            SendMessageA(target.Handle(), c.message, c.wParam, 0);
            EXPECT_EQ(!target.Visible(), fullScreen) << c.what << ", full screen " << fullScreen;
        }
    }
}

TEST_F(FullScreenInputTest, TheSixthMouseMoveClosesAFullScreenRun)
{
    // The system may have sent a move of its own to the window that came up
    // under the pointer; one where the pointer stands is none.
    HandlePendingMessages();
    const int already = run->MouseMoves();
    ASSERT_LT(already, 5);
    SendMouseMoves(5 - already);
    EXPECT_EQ(run->MouseMoves(), 5);
    EXPECT_FALSE(Closed());
    SendMouseMoves(1);
    EXPECT_EQ(run->MouseMoves(), 6);
    EXPECT_TRUE(Closed());
    Window().Show();
    SendMouseMoves(1);  // and every later one
    EXPECT_TRUE(Closed());
}

// Windows sends mouse-move events without any movement as windows appear,
// move or repaint under a still pointer. An event where the one before it
// left the pointer is no move; the first is compared with where the pointer
// stood as the window came to cover the screen, read through the table, and
// where that could not be read, the first event is a move. Here P is where
// the pointer stands, A, B and C are other points.
TEST_F(FullScreenInputTest, AMouseMoveEventWhereTheLastOneLeftThePointerIsNoMove)
{
    struct Case {
        const char* what;
        bool pointerRead;
        std::string events;
        int moves;
    } cases[] = {
        {"fifty where the pointer stands", true, std::string(50, 'P'), 0},
        {"the first where the pointer stands, which could not be read", false, "P", 1},
        {"new points, each many times", true, "AAAAAAAAAABBBBBBBBBBAAAAAAAAAA", 3},
        {"the sixth at a new point", true, "ABCABP", 6},
        {"five new points among repeats", true, "AABBCCAAPP", 5},
    };
    const std::map<char, POINT> points = {{'P', pointer},
                                          {'A', POINT{pointer.x + 1, pointer.y}},
                                          {'B', POINT{pointer.x, pointer.y + 1}},
                                          {'C', POINT{pointer.x + 1, pointer.y + 1}}};
    system.pause = [] {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        system.cursorPosition =
            c.pointerRead ? RealSystemCalls().cursorPosition : [](POINT*) { return FALSE; };
        run.reset();
        run = Start();
        // A move the system sent as the window came up under the pointer is
        // the first event, where the pointer stands.
        HandlePendingMessages();
        for (char point : c.events) SendMouseMoveTo(points.at(point));
        EXPECT_EQ(run->MouseMoves(), c.moves);
        EXPECT_EQ(Closed(), c.moves > 5);
    }
}

TEST_F(FullScreenInputTest, MouseMovesOutsideAFullScreenRunCloseNothing)
{
    SettingsDialog dialog(&app, ReadSettings(false), system);
    dialog.Show();
    for (int i = 0; i < 10; ++i) SendMessageA(dialog.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(i, i));
    EXPECT_TRUE(dialog.Visible());
}

TEST_F(FullScreenInputTest, TheStopTimerIsDisabledAndClosesTheWindow)
{
    TTimer& stop = *run->Parts().stopTimer;
    EXPECT_FALSE(stop.Enabled());
    EXPECT_EQ(stop.Interval(), 30000u);
    stop.OnTimer(&stop);
    EXPECT_TRUE(Closed());
}

// An effect that raises would raise again on every idle call; the run shows
// the error once and ends instead. Here the intro's start runs out of
// memory for its particles, every time it would be tried.
TEST_F(FullScreenInputTest, AFailingEffectShowsItsErrorOnceAndEndsTheRun)
{
    std::vector<std::string> shownErrors;
    app.OnException = [&shownErrors](TObject*, const Exception& e) { shownErrors.push_back(e.Message()); };

    // The loop calls the handler for as long as it is installed.
    FailAllocationsFrom(SparkCount * sizeof(Particle));
    for (int call = 0; call < 3 && app.OnIdle; ++call) {
        bool done = true;
        TIdleEvent idle = app.OnIdle;
        idle(&app, done);
    }
    StopFailingAllocations();

    EXPECT_EQ(run->Playing().effect, RunEffect::intro);
    EXPECT_FALSE(run->Playing().started);
    EXPECT_EQ(run->Parts().intro->State(), nullptr);
    EXPECT_EQ(shownErrors, std::vector<std::string>{"Out of memory"});
    EXPECT_FALSE(app.OnIdle);
    EXPECT_TRUE(Closed());
}

// What happened during a teardown, in order.
using Events = std::vector<std::string>;

struct Restore {
    bool nullMode;
    DWORD flags;
    bool contextGone;
};

class WatchedBitmap : public TBitmap {
public:
    explicit WatchedBitmap(Events& events) : events_(events) {}
    ~WatchedBitmap() override { events_.push_back("desktop bitmap freed"); }

private:
    Events& events_;
};

// The parts of a run, put together by hand: their destruction is the run's
// teardown. The desktop bitmap goes as soon as the turning desktop has made
// it a texture. The turning desktop goes while the view's context is still
// current, so its texture is really deleted; then the view and the display
// mode. A second context sharing the view's objects tells afterwards
// whether the texture was deleted.
TEST(FullScreenTeardown, DesktopBitmapAtTheStartThenTurningDesktopThenViewThenDisplayMode)
{
    Events events;
    std::vector<Restore> recordedRestores;
    SystemCalls system = RealSystemCalls();
    system.restoreDisplayMode = [&](DEVMODEA* mode, DWORD flags) -> LONG {
        recordedRestores.push_back({mode == nullptr, flags, wglGetCurrentContext() == nullptr});
        events.push_back("display mode restored");
        return DISP_CHANGE_SUCCESSFUL;
    };
    TApplication app;
    HGLRC witness = nullptr;
    GLuint name = 0;
    HDC surface = nullptr;
    {
        FullScreenParts parts;
        parts.window = std::make_unique<TForm>(nullptr);
        parts.window->SetBorderStyle(bsNone);
        parts.window->SetBounds(0, 0, 64, 64);
        parts.window->Show();
        parts.desktop.bitmap = std::make_unique<WatchedBitmap>(events);
        parts.modeChange.emplace(system);
        parts.view = std::make_unique<GlView>(parts.window.get(), 1);
        surface = parts.view->deviceContext;
        witness = wglCreateContext(surface);
        ASSERT_NE(witness, nullptr);
        ASSERT_TRUE(wglShareLists(parts.view->renderingContext, witness));

        parts.desktop.bitmap->SetSize(4, 4);
        parts.turningDesktop = std::make_unique<TurningDesktop>(
            MonitorPicture{parts.view.get(), std::move(parts.desktop.bitmap), 4.0f / 3.0f}, 0, nullptr,
            system.tickCount);
        parts.turningDesktop->Start();
        EXPECT_EQ(events, std::vector<std::string>{"desktop bitmap freed"});
        name = parts.turningDesktop->PrimarySaver().Picture()->Name();
        ASSERT_TRUE(glIsTexture(name));
        parts.intro = std::make_unique<LogoIntro>(parts.view.get(), system.tickCount, system.randomSeed);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"desktop bitmap freed", "display mode restored"}));
    ASSERT_EQ(recordedRestores.size(), 1u);
    EXPECT_TRUE(recordedRestores[0].nullMode);
    EXPECT_EQ(recordedRestores[0].flags, DWORD(CDS_FULLSCREEN));
    EXPECT_TRUE(recordedRestores[0].contextGone);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);

    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 8, 8, nullptr, nullptr,
                                  nullptr, nullptr);
    HDC dc = GetDC(window);
    SetViewPixelFormat(dc, 1);
    ASSERT_TRUE(wglMakeCurrent(dc, witness));
    EXPECT_FALSE(glIsTexture(name));
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(witness);
    ReleaseDC(window, dc);
    DestroyWindow(window);
}

}  // namespace
