// The form's run-time handlers in one process: close on input, the stop
// timer, the preview's and the settings' idle work, the teardown.
#include "content/texture.h"
#include "framework/application.h"
#include "framework/bitmap.h"
#include "framework/controls.h"
#include "framework/form.h"
#include "framework/graphics.h"
#include "framework/image.h"
#include "framework/sysutils.h"
#include "framework/timer.h"
#include "glview/glv.h"
#include "host/kestrunef.h"
#include "module/saver.h"
#include "tests/support/allocation_fault.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Another form is the main form, so that closing TForm1 shows as
        // hiding it; a start without a switch has asked the run to end.
        app.CreateForm(main);
        form = new TForm1(&app, CommandLine{}, system);
        form->Show();
    }

    RunState& run() { return form->run; }

    void SendMouseMoves(int count)
    {
        for (int i = 0; i < count; ++i) SendMessageA(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(i, i));
    }

    bool Closed() const { return !form->Visible(); }

    SystemCalls system = RealSystemCalls();
    TApplication app;
    TForm* main = nullptr;
    TForm1* form = nullptr;
};

TEST_F(FrameLoopTest, InputClosesOnlyAFullScreenRun)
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
    for (bool fullScreen : {false, true}) {
        for (const Case& c : cases) {
            run().fullScreenRun = fullScreen;
            form->Show();
            SendMessageA(form->Handle(), c.message, c.wParam, 0);
            EXPECT_EQ(Closed(), fullScreen) << c.what << ", full screen " << fullScreen;
        }
    }
}

TEST_F(FrameLoopTest, TheSixthMouseMoveClosesAFullScreenRun)
{
    run().fullScreenRun = true;
    SendMouseMoves(5);
    EXPECT_EQ(run().mouseMoves, 5);
    EXPECT_FALSE(Closed());
    SendMouseMoves(1);
    EXPECT_EQ(run().mouseMoves, 6);
    EXPECT_TRUE(Closed());
    form->Show();
    SendMouseMoves(1);  // and every later one
    EXPECT_TRUE(Closed());
}

TEST_F(FrameLoopTest, MouseMovesOutsideAFullScreenRunAreNotCounted)
{
    SendMouseMoves(10);
    EXPECT_EQ(run().mouseMoves, 0);
    EXPECT_FALSE(Closed());
}

TEST_F(FrameLoopTest, TheStopTimerIsDisabledAndClosesTheForm)
{
    EXPECT_FALSE(form->stop->Enabled());
    EXPECT_EQ(form->stop->Interval(), 30000u);
    form->stopTimer(form->stop);
    EXPECT_TRUE(Closed());
}

TEST_F(FrameLoopTest, SettingsIdleHidesTheOwnerWindowOnceAndLetsTheLoopWait)
{
    run().settingsMode = true;
    bool installed = false;
    app.OnIdle = [&](TObject* s, bool& done) {
        installed = true;
        form->AppIdle(s, done);
    };
    ShowWindow(app.Handle(), SW_SHOWNOACTIVATE);
    bool done = true;
    TIdleEvent idle = app.OnIdle;
    idle(&app, done);
    EXPECT_TRUE(installed);
    EXPECT_FALSE(done);
    EXPECT_FALSE(IsWindowVisible(app.Handle()));
    EXPECT_FALSE(app.OnIdle);
}

class PreviewBox {
public:
    PreviewBox()
    {
        window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 160, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    }
    ~PreviewBox()
    {
        if (IsWindow(window_)) DestroyWindow(window_);
    }
    HWND window_;
};

TEST_F(FrameLoopTest, PreviewIdleHidesTheFormAndCopiesTheLogo)
{
    PreviewBox box;
    run().previewMode = true;
    run().previewWindow = box.window_;
    form->SetParentWindow(box.window_);
    form->Show();

    bool done = true;
    form->AppIdle(&app, done);
    EXPECT_FALSE(done);
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(run().previewFirstIdle);
    HDC dc = GetDC(box.window_);
    TBitmap& logo = form->Logo->Picture();
    for (POINT p : {POINT{0, 0}, POINT{139, 69}, POINT{70, 35}, POINT{100, 30}})
        EXPECT_EQ(DWORD(GetPixel(dc, 5 + p.x, 20 + p.y)), logo.Pixel(p.x, p.y)) << p.x << "," << p.y;
    ReleaseDC(box.window_, dc);

    // Once the preview window is gone the run ends (seen end to end, with
    // the real executable); nothing is drawn any more.
    DestroyWindow(box.window_);
    done = true;
    EXPECT_NO_THROW(form->AppIdle(&app, done));
    EXPECT_FALSE(done);
}

// After its first copy the preview hands the copies to a timer and lets the
// loop wait: the idle handler is gone, and a logo painted over comes back
// within a tenth of a second.
TEST_F(FrameLoopTest, APreviewCopiesOnATimerAndLetsTheLoopWait)
{
    PreviewBox box;
    run().previewMode = true;
    run().previewWindow = box.window_;
    form->SetParentWindow(box.window_);
    app.OnIdle = [this](TObject* s, bool& done) { form->AppIdle(s, done); };
    bool done = true;
    TIdleEvent idle = app.OnIdle;
    idle(&app, done);
    EXPECT_FALSE(app.OnIdle);

    HDC dc = GetDC(box.window_);
    RECT logo{5, 20, 145, 90};
    FillRect(dc, &logo, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const DWORD centre = form->Logo->Picture().Pixel(70, 35);
    ASSERT_NE(DWORD(GetPixel(dc, 75, 55)), centre);
    // The fixture's start without a switch has ended the application's
    // loop already: the messages are handled here.
    const DWORD start = GetTickCount();
    while (DWORD(GetPixel(dc, 75, 55)) != centre && GetTickCount() - start < 100) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    EXPECT_EQ(DWORD(GetPixel(dc, 75, 55)), centre);
    ReleaseDC(box.window_, dc);
}

TEST_F(FrameLoopTest, TeardownHidesTheFormAndFreesTheDesktopPicture)
{
    form->Show();
    run().desktopBitmap = std::make_unique<TBitmap>();
    form->FormDestroy(form);
    EXPECT_EQ(run().desktopBitmap, nullptr);
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
}

// What happened during a teardown, in order.
std::vector<std::string> events;

struct Restore {
    bool nullMode;
    DWORD flags;
    bool saverGone, viewGone;
};
std::vector<Restore> restores;
// The run whose teardown is watched.
const RunState* watched = nullptr;

LONG WINAPI RecordRestore(DEVMODEA* mode, DWORD flags)
{
    restores.push_back(
        {mode == nullptr, flags, watched->activeSaver == nullptr, watched->mainView == nullptr});
    events.push_back("display mode restored");
    return DISP_CHANGE_SUCCESSFUL;
}

class WatchedBitmap : public TBitmap {
public:
    ~WatchedBitmap() override { events.push_back("desktop bitmap freed"); }
};

// Teardown with the display-mode restore recorded instead of made.
class TeardownTest : public FrameLoopTest {
protected:
    void SetUp() override
    {
        FrameLoopTest::SetUp();
        events.clear();
        restores.clear();
        system.restoreDisplayMode = RecordRestore;
        watched = &run();
    }

    // A view on a surface of its own, as the start-up checks make one.
    std::unique_ptr<GLV> NewView()
    {
        TForm* surface = new TForm(&app);
        surface->SetBorderStyle(bsNone);
        surface->SetBounds(0, 0, 64, 64);
        surface->Show();
        return std::make_unique<GLV>(surface, 1);
    }
};

TEST_F(TeardownTest, TheDisplayModeIsRestoredWhenAViewExistsOrTheChecksChangedIt)
{
    struct Case {
        const char* what;
        bool view;
        bool modeChanged;
        size_t restores;
    } cases[] = {
        {"view, desktop mode kept", true, false, 1},
        {"view, mode changed", true, true, 1},
        {"no view, mode changed", false, true, 1},
        {"neither", false, false, 0},
    };
    for (const Case& c : cases) {
        restores.clear();
        if (c.view) run().mainView = NewView();
        run().displayModeChanged = c.modeChanged;
        form->FormDestroy(form);
        ASSERT_EQ(restores.size(), c.restores) << c.what;
        for (const Restore& r : restores) {
            EXPECT_TRUE(r.nullMode) << c.what;
            EXPECT_EQ(r.flags, DWORD(CDS_FULLSCREEN)) << c.what;
            EXPECT_TRUE(r.viewGone) << c.what;
        }
        EXPECT_EQ(run().mainView, nullptr) << c.what;
    }
    // A later teardown finds nothing left to restore.
    restores.clear();
    form->FormDestroy(form);
    EXPECT_TRUE(restores.empty());
}

// The Saver goes while the view's context is still current, so its
// textures are really deleted; then the view and the display mode; then
// the desktop bitmap. A second context sharing the view's objects tells
// afterwards whether the Saver's texture was deleted.
TEST_F(TeardownTest, SaverFirstThenViewThenDesktopBitmap)
{
    run().mainView = NewView();
    HGLRC witness = wglCreateContext(run().mainView->deviceContext);
    ASSERT_NE(witness, nullptr);
    ASSERT_TRUE(wglShareLists(run().mainView->renderingContext, witness));

    TBitmap picture;
    picture.SetSize(4, 4);
    auto saver = std::make_unique<Saver>(system.tickCount);
    saver->glView = run().mainView.get();
    saver->textures.push_back(std::make_unique<Texture>(picture, false, 0));
    saver->textures[0]->Bind();
    const GLuint name = saver->textures[0]->glName;
    ASSERT_TRUE(glIsTexture(name));
    run().activeSaver = std::move(saver);
    run().desktopBitmap = std::make_unique<WatchedBitmap>();
    HDC surface = run().mainView->deviceContext;

    form->FormDestroy(form);

    EXPECT_EQ(events, (std::vector<std::string>{"display mode restored", "desktop bitmap freed"}));
    ASSERT_EQ(restores.size(), 1u);
    EXPECT_TRUE(restores[0].saverGone);
    EXPECT_TRUE(restores[0].viewGone);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(run().activeSaver, nullptr);
    EXPECT_EQ(run().desktopBitmap, nullptr);

    ASSERT_TRUE(wglMakeCurrent(surface, witness));
    EXPECT_FALSE(glIsTexture(name));
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(witness);
}

std::vector<std::string> shownErrors;

// A stage that raises would raise again on every idle call; the run shows
// the error once and ends instead. Here the intro's start runs out of
// memory for its particles, every time it would be tried.
TEST_F(FrameLoopTest, AFailingStageShowsItsErrorOnceAndEndsTheRun)
{
    shownErrors.clear();
    app.OnException = [](TObject*, const Exception& e) { shownErrors.push_back(e.Message()); };
    app.OnIdle = [this](TObject* s, bool& done) { form->AppIdle(s, done); };
    run().fullScreenRun = true;
    run().stage = FullScreenStage::Start;
    form->Show();

    // The loop calls the handler for as long as it is installed.
    FailAllocationsFrom(SparkCount * sizeof(Vector3));
    for (int call = 0; call < 3 && app.OnIdle; ++call) {
        bool done = true;
        TIdleEvent idle = app.OnIdle;
        idle(&app, done);
    }
    StopFailingAllocations();

    EXPECT_EQ(run().stage, FullScreenStage::Start);
    EXPECT_EQ(run().intro, nullptr);
    EXPECT_EQ(shownErrors, std::vector<std::string>{"Out of memory"});
    EXPECT_FALSE(app.OnIdle);
    EXPECT_TRUE(Closed());
}

// A failure while the form's controls are made leaves no teardown behind:
// the form's run record is gone by then, and a teardown would (among other
// things) hide the application's windows. Each kind of control in turn
// cannot be made.
TEST_F(FrameLoopTest, AFormWhoseControlsCannotBeMadeRunsNoTeardown)
{
    struct Control {
        const char* what;
        std::size_t size;
    } controls[] = {
        {"panel", sizeof(TPanel)},   {"group box", sizeof(TGroupBox)}, {"combo box", sizeof(TComboBox)},
        {"label", sizeof(TLabel)},   {"check box", sizeof(TCheckBox)}, {"memo", sizeof(TMemo)},
        {"button", sizeof(TButton)}, {"timer", sizeof(TTimer)},        {"image", sizeof(TImage)},
    };
    main->Show();
    for (const Control& c : controls) {
        FailNextAllocationOf(c.size);
        EXPECT_THROW(new TForm1(&app, CommandLine{}, system), std::bad_alloc) << c.what;
        FailNextAllocationOf(SIZE_MAX);  // disarmed, had nothing of that size come
        EXPECT_TRUE(IsWindowVisible(main->Handle())) << c.what;
        EXPECT_FALSE(app.OnIdle) << c.what;
    }
}

TEST_F(FrameLoopTest, DesignLayout)
{
    EXPECT_EQ(form->ClientWidth(), 280);
    EXPECT_EQ(form->ClientHeight(), 352);
    EXPECT_EQ(form->Caption(), "Settings");
    EXPECT_EQ(form->Color(), clBlack);
    EXPECT_FALSE(form->Panel1->Visible());
    EXPECT_FALSE(form->Logo->Visible());
    EXPECT_EQ(form->Logo->Width(), 140);
    EXPECT_EQ(form->Logo->Height(), 70);
    EXPECT_EQ(form->Logo->Picture().PixelFormat(), pf24bit);
    EXPECT_EQ(form->Panel1->Width(), 280);
    EXPECT_EQ(form->Label2->Top(), 336);
    EXPECT_EQ(form->Button1->Top(), 304);
    // Tab order: the group, the custom strings, OK.
    HWND first = GetWindow(form->Panel1->Handle(), GW_CHILD);
    EXPECT_EQ(first, form->GroupBox1->Handle());
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), form->customBox->Handle());
    EXPECT_EQ(GetWindow(form->customBox->Handle(), GW_HWNDNEXT), form->Button1->Handle());
}

}  // namespace
