// The form's run-time handlers in one process: close on input, the stop
// timer, the preview's and the settings' idle work, the teardown.
#include "framework/bitmap.h"
#include "host/host_state.h"
#include "host/kestrunef.h"

#include <gtest/gtest.h>

namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fullScreenRun = 0;
        previewMode = 0;
        settingsMode = 0;
        mouseMoves = 0;
        previewFirstIdle = 1;
        previewWindow = nullptr;
        // Another form is the main form, so that closing TForm1 shows as
        // hiding it; a start without a switch has asked the run to end.
        app.CreateForm(main);
        form = new TForm1(&app);
        form->Show();
    }

    void SendMouseMoves(int count)
    {
        for (int i = 0; i < count; ++i)
            SendMessageA(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(i, i));
    }

    bool Closed() const { return !form->Visible(); }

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
    };
    for (int fullScreen : {0, 1}) {
        for (const Case& c : cases) {
            fullScreenRun = fullScreen;
            form->Show();
            SendMessageA(form->Handle(), c.message, c.wParam, 0);
            EXPECT_EQ(Closed(), fullScreen == 1) << c.what << ", full screen " << fullScreen;
        }
    }
}

TEST_F(FrameLoopTest, TheSixthMouseMoveClosesAFullScreenRun)
{
    fullScreenRun = 1;
    SendMouseMoves(5);
    EXPECT_EQ(mouseMoves, 5);
    EXPECT_FALSE(Closed());
    SendMouseMoves(1);
    EXPECT_EQ(mouseMoves, 6);
    EXPECT_TRUE(Closed());
    form->Show();
    SendMouseMoves(1);  // and every later one
    EXPECT_TRUE(Closed());
}

TEST_F(FrameLoopTest, MouseMovesOutsideAFullScreenRunAreNotCounted)
{
    SendMouseMoves(10);
    EXPECT_EQ(mouseMoves, 0);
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
    settingsMode = 1;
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
        window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 160, 100, nullptr,
                                  nullptr, nullptr, nullptr);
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
    previewMode = 1;
    previewWindow = box.window_;
    form->SetParentWindow(box.window_);
    form->Show();

    bool done = true;
    form->AppIdle(&app, done);
    EXPECT_FALSE(done);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(previewFirstIdle, 0);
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

TEST_F(FrameLoopTest, TeardownHidesTheFormAndFreesTheDesktopPicture)
{
    form->Show();
    desktopBitmap = new TBitmap;
    form->FormDestroy(form);
    EXPECT_EQ(desktopBitmap, nullptr);
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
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
