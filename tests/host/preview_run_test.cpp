// The preview run in one process: the logo it copies, its first idle call
// and the timer that takes over the copies.
#include "framework/application.h"
#include "framework/bitmap.h"
#include "framework/form.h"
#include "host/preview_run.h"
#include "shared/system_calls.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    std::string Argument() const { return std::to_string(reinterpret_cast<UINT_PTR>(window_)); }
    HWND window_;
};

class PreviewRunTest : public ::testing::Test {
protected:
    // Another form is the main form, as in the other host tests.
    void SetUp() override { app.SetMainForm(new TForm(&app)); }

    TApplication app;
    PreviewBox box;
};

TEST_F(PreviewRunTest, TheLogoIsTheDesigned24BitPicture)
{
    PreviewRun run(box.Argument(), RealSystemCalls());
    EXPECT_EQ(run.Logo().Width(), 140);
    EXPECT_EQ(run.Logo().Height(), 70);
    EXPECT_EQ(run.Logo().PixelFormat(), pf24bit);
    EXPECT_FALSE(app.Terminated());
}

TEST_F(PreviewRunTest, PreviewIdleHidesTheWindowAndCopiesTheLogo)
{
    PreviewRun run(box.Argument(), RealSystemCalls());
    run.Window().Show();

    bool done = true;
    TIdleEvent idle = app.OnIdle;
    ASSERT_TRUE(idle);
    idle(&app, done);
    EXPECT_FALSE(done);
    EXPECT_FALSE(run.Window().Visible());
    EXPECT_FALSE(run.FirstIdlePending());
    HDC dc = GetDC(box.window_);
    for (POINT p : {POINT{0, 0}, POINT{139, 69}, POINT{70, 35}, POINT{100, 30}})
        EXPECT_EQ(DWORD(GetPixel(dc, 5 + p.x, 20 + p.y)), run.Logo().Pixel(p.x, p.y)) << p.x << "," << p.y;
    ReleaseDC(box.window_, dc);

    // Once the preview window is gone the run ends (seen end to end, with
    // the real executable); nothing is drawn any more.
    DestroyWindow(box.window_);
    EXPECT_NO_THROW(run.CopyLogo());
    EXPECT_TRUE(app.Terminated());
}

// After its first copy the preview hands the copies to a timer and lets the
// loop wait: the idle handler is gone, and a logo painted over comes back
// within a tenth of a second.
TEST_F(PreviewRunTest, APreviewCopiesOnATimerAndLetsTheLoopWait)
{
    PreviewRun run(box.Argument(), RealSystemCalls());
    bool done = true;
    TIdleEvent idle = app.OnIdle;
    idle(&app, done);
    EXPECT_FALSE(app.OnIdle);

    HDC dc = GetDC(box.window_);
    RECT logo{5, 20, 145, 90};
    FillRect(dc, &logo, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const DWORD centre = run.Logo().Pixel(70, 35);
    ASSERT_NE(DWORD(GetPixel(dc, 75, 55)), centre);
    const DWORD start = GetTickCount();
    while (DWORD(GetPixel(dc, 75, 55)) != centre && GetTickCount() - start < 100) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    EXPECT_EQ(DWORD(GetPixel(dc, 75, 55)), centre);
    ReleaseDC(box.window_, dc);
}

// A copy that raises, in the first idle call or on a tick: the error is
// reported once, the copies stop and the preview ends. Were the copies to
// go on, the error box's own loop would deliver the ticks, a box each.
class FailingCopy : public PreviewRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(FailingCopy, IsReportedOnceAndEndsThePreview)
{
    // The preview window's device context, until the copy numbered by the
    // parameter.
    SystemCalls system = RealSystemCalls();
    int copies = 0;
    system.windowDC = [&copies, failFrom = GetParam()](HWND window) {
        if (++copies >= failFrom) throw Exception("GetDC failed");
        return GetDC(window);
    };
    int reports = 0;
    app.OnException = [&reports](TObject*, const Exception& e) {
        ++reports;
        EXPECT_EQ(e.Message(), "GetDC failed");
    };
    PreviewRun run(box.Argument(), system);
    bool done = true;
    TIdleEvent idle = app.OnIdle;
    ASSERT_TRUE(idle);
    idle(&app, done);
    // Ticks would come every 50 ms.
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 400) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(app.OnIdle);
}

INSTANTIATE_TEST_SUITE_P(FirstCopyOrATick, FailingCopy, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("TheFirstCopy")
                                                    : std::string("ACopyOnATick");
                         });

TEST_F(PreviewRunTest, NoLiveWindowEndsTheRunAtOnce)
{
    DestroyWindow(box.window_);
    PreviewRun run(box.Argument(), RealSystemCalls());
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(app.OnIdle);
}

}  // namespace
