// The other monitors' covers during a full-screen run: black, topmost and
// without a cursor over every monitor but the primary one, ending the run on
// input as the run's window does, following the monitors when the display
// changes, each turning its own picture at the primary monitor's angle, and
// gone on every way out.
#include "fullscreen_run_fixture.h"

#include "framework/application.h"
#include "framework/form.h"
#include "host/fullscreen_run.h"
#include "module/saver.h"
#include "tests/support/exception_message.h"

#include "tests/support/saver_process.h"
#include "tests/support/stored_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<DisplayMonitor> OneMonitor()
{
    return {{RECT{0, 0, 1024, 768}, true, "\\\\.\\DISPLAY1"}};
}

// The primary monitor in the middle of the list, one to its right, one to
// its left and lower.
std::vector<DisplayMonitor> ThreeMonitors()
{
    return {{RECT{1024, 0, 2304, 1024}, false, "\\\\.\\DISPLAY2"},
            {RECT{0, 0, 1024, 768}, true, "\\\\.\\DISPLAY1"},
            {RECT{-800, 168, 0, 768}, false, "\\\\.\\DISPLAY3"}};
}

RECT WindowRect(const TForm& form)
{
    RECT r;
    GetWindowRect(form.Handle(), &r);
    return r;
}

// The visible top-level windows of this process apart from `window`.
std::vector<HWND> OtherWindows(HWND window)
{
    std::vector<HWND> windows = VisibleWindows(GetCurrentProcessId());
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
    return windows;
}

std::vector<std::string> DevicesOf(const OtherMonitors& others)
{
    std::vector<std::string> devices;
    for (const auto& other : others) devices.push_back(other->device);
    return devices;
}

// Full-screen starts whose window is not the application's main window, so
// that closing it shows as hiding it.
class OtherMonitorsTest : public FullScreenRunTest {
protected:
    void SetUp() override
    {
        FullScreenRunTest::SetUp();
        mainStandIn = new TForm(&app);
        app.SetMainForm(mainStandIn);
    }
    void TearDown() override { ForgetSettings(); }

    // The monitor list as the system reads it: `layout`, which a test
    // changes.
    void FollowLayout()
    {
        system.monitors = [this] { return layout; };
    }
    // A clock that runs on by a longer step at every read, so that two
    // Savers reading it for themselves would see different times pass.
    void SteppingClock()
    {
        system.tickCount = [this] { return tick += step += 100; };
    }

    TForm* mainStandIn = nullptr;
    std::vector<DisplayMonitor> layout;
    std::uint32_t tick = 0, step = 0;
};

TEST_F(OtherMonitorsTest, EveryOtherMonitorIsCoveredInBlackOnTopWithoutACursor)
{
    system.monitors = ThreeMonitors;
    auto run = Start();
    TForm* window = &run->Window();
    std::vector<HWND> covers = OtherWindows(window->Handle());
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
    run.reset();
}

// The test display is one screen: the system lists one primary monitor,
// which a run leaves uncovered.
TEST_F(OtherMonitorsTest, TheSystemListsTheDisplayAsOnePrimaryMonitor)
{
    const std::vector<DisplayMonitor> monitors = RealSystemCalls().monitors();
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_TRUE(monitors[0].primary);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    EXPECT_TRUE(EqualRect(&monitors[0].area, &screen));
    auto run = Start();
    TForm* window = &run->Window();
    EXPECT_TRUE(OtherWindows(window->Handle()).empty());
    run.reset();
}

TEST_F(OtherMonitorsTest, OneMonitorGetsNoCover)
{
    system.monitors = OneMonitor;
    auto run = Start();
    TForm* window = &run->Window();
    EXPECT_TRUE(OtherWindows(window->Handle()).empty());
    run.reset();
}

// Input on a cover follows the window's rules: any key or button ends the
// run, and mouse moves count together with the window's own.
TEST_F(OtherMonitorsTest, InputOnACoverEndsTheRunAsOnTheForm)
{
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        int windowMoves;  // mouse moves on the window first
    } cases[] = {
        {"a key", WM_KEYDOWN, 'A', 0},
        {"an X button", WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1), 0},
        {"the sixth move, three of them on the window", WM_MOUSEMOVE, 0, 3},
    };
    system.monitors = ThreeMonitors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto run = Start();
        TForm* window = &run->Window();
        std::vector<HWND> covers = OtherWindows(window->Handle());
        covers.erase(std::remove(covers.begin(), covers.end(), mainStandIn->Handle()), covers.end());
        ASSERT_EQ(covers.size(), 2u);
        // The system may have sent a move of its own to a window that came
        // up under the pointer; one where the pointer stands is none.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        auto mouseMoves = [&] { return run->MouseMoves(); };
        for (int x = 1; mouseMoves() < c.windowMoves; ++x)
            SendMessageA(window->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, 0));
        const int sends = c.message == WM_MOUSEMOVE ? 6 - mouseMoves() : 1;
        for (int i = 0; i < sends; ++i) {
            EXPECT_TRUE(window->Visible()) << "before input " << i;
            const int before = mouseMoves();
            SendMessageA(covers[size_t(i) % 2], c.message, c.wParam, MAKELPARAM(i, i));
            if (c.message == WM_MOUSEMOVE) {
                EXPECT_EQ(mouseMoves(), before + 1);
            }
        }
        EXPECT_FALSE(window->Visible());
        run.reset();
    }
}

// The window and the covers share one count and one pointer, in screen
// coordinates: an event on a cover where the window's last event left the
// pointer is no move, nor one on the window where a cover's left it; one
// on the other cover, at the same place of its own, is.
TEST_F(OtherMonitorsTest, AMoveOnACoverWhereTheWindowLeftThePointerIsNoMove)
{
    system.monitors = ThreeMonitors;
    auto run = Start();
    const FullScreenParts& parts = run->Parts();
    ASSERT_EQ(parts.otherMonitors.size(), 2u);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    const HWND window = run->Window().Handle();
    const HWND right = parts.otherMonitors[0]->cover->Handle();  // from (1024, 0)
    const HWND left = parts.otherMonitors[1]->cover->Handle();   // from (-800, 168)
    struct Event {
        HWND to;
        int x, y;  // in its client coordinates
        bool moves;
    } events[] = {
        {window, 1030, 10, true}, {right, 6, 10, false}, {window, 1030, 10, false},
        {left, 6, 10, true},      {right, 6, 10, true},  {window, 1030, 10, false},
    };
    int moves = run->MouseMoves();
    for (const Event& e : events) {
        SendMessageA(e.to, WM_MOUSEMOVE, 0, MAKELPARAM(e.x, e.y));
        moves += e.moves;
        EXPECT_EQ(run->MouseMoves(), moves) << "at " << e.x << ", " << e.y;
    }
    run.reset();
}

// A mode change of the primary monitor moves the others; the covers follow
// the list the system reads after it, and the primary view's context stays
// the current one while the covers' views follow their windows' sizes.
TEST_F(OtherMonitorsTest, TheCoversFollowTheMonitorsAfterADisplayChange)
{
    layout = ThreeMonitors();
    FollowLayout();
    auto run = Start();
    const FullScreenParts& parts = run->Parts();
    ASSERT_EQ(parts.otherMonitors.size(), 2u);
    ASSERT_NE(parts.view, nullptr);

    // The primary now at 800 x 600: the monitor right of it moves left, and
    // the other lies above it.
    layout = {{RECT{800, 0, 2080, 1024}, false, "\\\\.\\DISPLAY2"},
              {RECT{0, 0, 800, 600}, true, "\\\\.\\DISPLAY1"},
              {RECT{0, -600, 800, 0}, false, "\\\\.\\DISPLAY3"}};
    SendMessageA(run->Window().Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(800, 600));
    const RECT expected[] = {{800, 0, 2080, 1024}, {0, -600, 800, 0}};
    for (size_t i = 0; i < 2; ++i) {
        const RECT r = WindowRect(*parts.otherMonitors[i]->cover);
        EXPECT_TRUE(EqualRect(&r, &expected[i]))
            << i << ": " << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom;
    }
    EXPECT_EQ(wglGetCurrentContext(), parts.view->renderingContext);
    run.reset();
}

// Monitors that come and go while the run turns the desktop, each step a
// new monitor list and a display change: each record stays with its
// monitor by the monitor's device name; a monitor gone takes its cover,
// view and Saver along; one that comes gets a black cover without a view.
TEST_F(OtherMonitorsTest, MonitorsThatComeAndGoKeepTheirOwnCoversAndPictures)
{
    const RECT a{0, 0, 1024, 768}, b{1024, 0, 2304, 1024}, c{-800, 168, 0, 768}, d{0, 768, 640, 1248};
    layout = {{a, true, "A"}, {b, false, "B"}, {c, false, "C"}};
    FollowLayout();
    SteppingClock();
    auto run = Start();
    const FullScreenParts& parts = run->Parts();
    ASSERT_EQ(parts.otherMonitors.size(), 2u);
    TurningDesktop& turning = *parts.turningDesktop;
    turning.Start();
    turning.Frame();
    const HWND coverOfB = parts.otherMonitors[0]->cover->Handle();
    const HWND coverOfC = parts.otherMonitors[1]->cover->Handle();
    const GlView* const viewOfC = parts.otherMonitors[1]->view.get();

    struct Step {
        const char* what;
        std::vector<DisplayMonitor> monitors;
        // The other monitors afterwards: each one's area, and whether it
        // still turns its own picture (false: black, without a view).
        std::vector<std::pair<RECT, bool>> covers;
    } steps[] = {
        {"the list in another order",
         {{c, false, "C"}, {b, false, "B"}, {a, true, "A"}},
         {{b, true}, {c, true}}},
        {"B gone", {{a, true, "A"}, {c, false, "C"}}, {{c, true}}},
        {"D come", {{d, false, "D"}, {a, true, "A"}, {c, false, "C"}}, {{c, true}, {d, false}}},
        {"the primary at 800 x 600, the others moved",
         {{RECT{0, 0, 800, 600}, true, "A"},
          {RECT{-800, 0, 0, 600}, false, "C"},
          {RECT{0, 600, 640, 1080}, false, "D"}},
         {{RECT{-800, 0, 0, 600}, true}, {RECT{0, 600, 640, 1080}, false}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        layout = step.monitors;
        SendMessageA(run->Window().Handle(), WM_DISPLAYCHANGE, 32, 0);
        ASSERT_EQ(parts.otherMonitors.size(), step.covers.size());
        std::size_t turningOthers = 0;
        for (std::size_t i = 0; i < step.covers.size(); ++i) {
            const OtherMonitor& other = *parts.otherMonitors[i];
            const RECT r = WindowRect(*other.cover);
            EXPECT_TRUE(EqualRect(&r, &step.covers[i].first)) << "monitor " << i;
            EXPECT_EQ(other.view != nullptr, step.covers[i].second) << "monitor " << i;
            EXPECT_EQ(other.turn != nullptr, step.covers[i].second) << "monitor " << i;
            turningOthers += step.covers[i].second;
        }
        EXPECT_EQ(turning.OtherMonitors().size(), turningOthers);
        EXPECT_EQ(wglGetCurrentContext(), parts.view->renderingContext);
        turning.Frame();  // every monitor left turns, at one angle
        for (const MonitorTurn& other : turning.OtherMonitors())
            EXPECT_EQ(other.saver->RotationAngle(), turning.PrimarySaver().RotationAngle());
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    // C kept its window, view and picture throughout; B's window is gone.
    EXPECT_EQ(parts.otherMonitors[0]->cover->Handle(), coverOfC);
    EXPECT_EQ(parts.otherMonitors[0]->view.get(), viewOfC);
    EXPECT_FALSE(IsWindow(coverOfB));

    // The primary role moves to C: the run's window covers the primary, C's
    // cover goes, and A gets a black one.
    layout = {{RECT{0, 0, 800, 600}, false, "A"},
              {RECT{-800, 0, 0, 600}, true, "C"},
              {RECT{0, 600, 640, 1080}, false, "D"}};
    SendMessageA(run->Window().Handle(), WM_DISPLAYCHANGE, 32, 0);
    ASSERT_EQ(parts.otherMonitors.size(), 2u);
    EXPECT_FALSE(IsWindow(coverOfC));
    EXPECT_EQ(DevicesOf(parts.otherMonitors), (std::vector<std::string>{"D", "A"}));
    EXPECT_EQ(parts.otherMonitors[1]->view, nullptr);
    EXPECT_TRUE(turning.OtherMonitors().empty());

    // Input on a cover that came during the run ends it (here, where the
    // run's window is not the main form, by hiding that window).
    ASSERT_TRUE(run->Window().Visible());
    SendMessageA(parts.otherMonitors[1]->cover->Handle(), WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_FALSE(run->Window().Visible());
    run.reset();
}

// Once the checks have passed each cover has a view, on which its monitor
// turns its own picture at the primary monitor's angle: one clock for all.
// Between frames the primary view's context is the current one.
TEST_F(OtherMonitorsTest, EveryOtherMonitorTurnsItsOwnPictureAtThePrimarysAngle)
{
    system.monitors = ThreeMonitors;
    SteppingClock();
    auto run = Start();
    const FullScreenParts& parts = run->Parts();
    ASSERT_EQ(parts.otherMonitors.size(), 2u);
    EXPECT_FLOAT_EQ(parts.otherMonitors[0]->picture.aspect, 1280.0f / 1024.0f);
    EXPECT_FLOAT_EQ(parts.otherMonitors[1]->picture.aspect, 800.0f / 600.0f);
    TurningDesktop& turning = *parts.turningDesktop;
    const std::vector<MonitorTurn>& others = turning.OtherMonitors();
    ASSERT_EQ(others.size(), 2u);
    for (size_t i = 0; i < others.size(); ++i) {
        SCOPED_TRACE(i);
        const OtherMonitor& other = *parts.otherMonitors[i];
        ASSERT_NE(other.view, nullptr);
        EXPECT_EQ(other.view->hostControl, other.cover.get());
        EXPECT_EQ(others[i].view, other.view.get());
        EXPECT_EQ(&others[i].saver->View(), other.view.get());
        EXPECT_EQ(other.turn, others[i].saver.get());
        // Each Saver holds its monitor's own picture, at the monitor's size.
        const RECT area = ThreeMonitors()[i == 0 ? 0 : 2].area;
        EXPECT_EQ(other.picture.bitmap, nullptr);
        ASSERT_NE(others[i].saver->Desktop(), nullptr);
        EXPECT_EQ(others[i].saver->Desktop()->Width(), area.right - area.left);
        EXPECT_EQ(others[i].saver->Desktop()->Height(), area.bottom - area.top);
    }
    EXPECT_EQ(wglGetCurrentContext(), parts.view->renderingContext);

    turning.Start();
    for (int frame = 1; frame <= 3; ++frame) {
        turning.Frame();
        const float angle = turning.PrimarySaver().RotationAngle();
        for (const MonitorTurn& other : others) {
            EXPECT_EQ(other.saver->RotationAngle(), angle) << "frame " << frame;
            ASSERT_NE(other.saver->Picture(), nullptr);
            EXPECT_EQ(other.saver->Desktop(), nullptr);
        }
        EXPECT_EQ(wglGetCurrentContext(), parts.view->renderingContext);
    }
    EXPECT_GT(turning.PrimarySaver().RotationAngle(), 0.01f);
    run.reset();
}

// The intro calls the multitexture entry points on the primary view's
// context: they are fetched under that context alone, never again under
// another monitor's, whose driver may be another adapter's.
TEST_F(OtherMonitorsTest, TheEntryPointsComeFromThePrimaryViewsContextAlone)
{
    // The contexts under which the multitexture entry points were asked for.
    std::vector<HGLRC> entryPointContexts;
    system.monitors = ThreeMonitors;
    system.getProcAddress = [&entryPointContexts](LPCSTR name) {
        if (std::string(name).find("ARB") != std::string::npos)
            entryPointContexts.push_back(wglGetCurrentContext());
        return wglGetProcAddress(name);
    };
    auto run = Start();
    const FullScreenParts& parts = run->Parts();
    ASSERT_NE(parts.view, nullptr);
    ASSERT_EQ(parts.otherMonitors.size(), 2u);
    for (const auto& other : parts.otherMonitors) ASSERT_NE(other->view, nullptr);
    EXPECT_EQ(
        entryPointContexts,
        std::vector<HGLRC>(2, parts.view->renderingContext));  // glActiveTextureARB, glMultiTexCoord2fARB
}

// Each view's device context has its driver's folder in the DLL search path
// before its pixel format is chosen, which loads that driver: the primary
// monitor's adapter and the left monitor's share one driver, the right
// monitor's adapter has another.
TEST_F(OtherMonitorsTest, EachViewsDriverFolderIsAddedBeforeItsPixelFormat)
{
    const std::wstring store = L"C:\\Windows\\System32\\DriverStore\\FileRepository\\";
    const std::wstring first = store + L"monitors.inf_amd64_1", second = store + L"monitors.inf_amd64_2";
    system.monitors = ThreeMonitors;
    std::map<HDC, HWND> windowOf;
    system.windowDC = [&windowOf](HWND window) {
        const HDC dc = GetDC(window);
        windowOf[dc] = window;
        return dc;
    };
    // The adapter of a device context: the second for a window on the
    // monitor right of the primary one.
    const auto adapterOf = [&windowOf](HDC dc) {
        RECT r{};
        GetWindowRect(windowOf.at(dc), &r);
        return r.left >= 1024 ? 2 : 1;
    };
    std::vector<std::string> calls;
    system.openGlDriverFile = [&](HDC dc) { return (adapterOf(dc) == 1 ? first : second) + L"\\gl64.dll"; };
    system.addDllDirectory = [&](PCWSTR folder) {
        calls.push_back(folder == first    ? "add the first's folder"
                        : folder == second ? "add the second's folder"
                                           : "add another");
        return reinterpret_cast<DLL_DIRECTORY_COOKIE>(calls.size());
    };
    system.choosePixelFormat = [&](HDC dc, const PIXELFORMATDESCRIPTOR* wanted) {
        calls.push_back("choose on the " + std::string(adapterOf(dc) == 1 ? "first" : "second"));
        return ChoosePixelFormat(dc, wanted);
    };
    auto run = Start();
    const FullScreenParts& parts = run->Parts();
    ASSERT_NE(parts.view, nullptr);
    ASSERT_EQ(parts.otherMonitors.size(), 2u);
    for (const auto& other : parts.otherMonitors) ASSERT_NE(other->view, nullptr);
    // The primary view, then the others' in the list's order: the right
    // monitor's, then the left one's.
    EXPECT_EQ(calls, (std::vector<std::string>{"add the first's folder", "choose on the first",
                                               "add the second's folder", "choose on the second",
                                               "choose on the first"}));
    run.reset();
}

// A monitor of another scale sends its window the density's change with a
// rectangle for it; a cover stays on its monitor, at x1.5 as at x0.5.
TEST_F(OtherMonitorsTest, ACoverStaysOnItsMonitorWhenItsDensityChanges)
{
    system.monitors = ThreeMonitors;
    auto run = Start();
    const FullScreenParts& parts = run->Parts();
    ASSERT_EQ(parts.otherMonitors.size(), 2u);
    for (const auto& other : parts.otherMonitors) {
        const TForm* const cover = other->cover.get();
        const RECT area = WindowRect(*cover);
        for (int density : {144, 48}) {
            // What the system suggests: the window scaled about its corner.
            RECT suggested{area.left, area.top, area.left + MulDiv(area.right - area.left, density, 96),
                           area.top + MulDiv(area.bottom - area.top, density, 96)};
            SendMessageA(cover->Handle(), WM_DPICHANGED, MAKEWPARAM(density, density),
                         reinterpret_cast<LPARAM>(&suggested));
            const RECT now = WindowRect(*cover);
            EXPECT_TRUE(EqualRect(&now, &area))
                << "at " << density << " dpi the cover over " << area.left << ", " << area.top << " moved to "
                << now.left << ", " << now.top << ", " << now.right << ", " << now.bottom;
        }
    }
}

// A cover whose view cannot be made stays black and the run goes on, with
// no error shown: the other monitor still turns.
TEST_F(OtherMonitorsTest, AMonitorWhoseViewCannotBeMadeStaysBlackWhileTheOthersTurn)
{
    std::vector<std::string> shown;
    app.OnException = [&shown](TObject*, const Exception& e) { shown.push_back(e.Message()); };
    system.monitors = ThreeMonitors;
    // No context for the first of the other monitors' views, which are
    // asked for after the primary one's.
    int contextsAsked = 0;
    system.createGlContext = [&contextsAsked](HDC dc) {
        return ++contextsAsked == 2 ? nullptr : wglCreateContext(dc);
    };
    auto run = Start();
    const FullScreenParts& parts = run->Parts();
    ASSERT_EQ(parts.otherMonitors.size(), 2u);
    EXPECT_EQ(parts.otherMonitors[0]->view, nullptr);
    EXPECT_EQ(parts.otherMonitors[0]->turn, nullptr);
    ASSERT_NE(parts.otherMonitors[1]->view, nullptr);
    TurningDesktop& turning = *parts.turningDesktop;
    ASSERT_EQ(turning.OtherMonitors().size(), 1u);
    EXPECT_EQ(turning.OtherMonitors()[0].view, parts.otherMonitors[1]->view.get());
    turning.Start();
    EXPECT_TRUE(turning.Frame());
    EXPECT_TRUE(parts.otherMonitors[0]->cover->Visible());
    EXPECT_TRUE(run->Window().Visible());
    EXPECT_TRUE(shown.empty()) << shown.front();
    run.reset();
}

// A monitor that comes while the start-up checks let messages through had
// no part of the desktop captured: it gets a black cover without a picture
// or a view, while the monitor captured before turns its own picture,
// whether the saver locks the computer (and blurs the pictures, or not) or
// not.
TEST_F(OtherMonitorsTest, AMonitorThatComesWhileTheChecksRunStaysBlack)
{
    const struct {
        const char* what;
        BOOL locks;
        bool blurTicked;
    } cases[] = {
        {"a saver that locks, the blur ticked", TRUE, true},
        {"a saver that locks, the blur unticked", TRUE, false},
        {"a saver that does not lock", FALSE, true},
    };
    const RECT a{0, 0, 1024, 768}, b{1024, 0, 1824, 600}, c{-640, 0, 0, 480};
    FollowLayout();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        layout = {{a, true, "A"}, {b, false, "B"}};
        system.systemParametersInfo = [locks = test.locks](UINT action, UINT parameter, PVOID value,
                                                           UINT update) {
            if (action != SPI_GETSCREENSAVESECURE)
                return SystemParametersInfoW(action, parameter, value, update);
            *static_cast<BOOL*>(value) = locks;
            return TRUE;
        };
        // The checks read the memory's size and then let the messages
        // through: C comes then.
        HWND window = nullptr;
        system.totalPhysicalMemory = [&] {
            if (layout.size() == 2) {
                layout.push_back({c, false, "C"});
                PostMessageA(window, WM_DISPLAYCHANGE, 32, 0);
            }
            return RealSystemCalls().totalPhysicalMemory();
        };
        Settings settings;
        settings.blurWhenLocked = test.blurTicked;
        FullScreenRun run(settings, system);
        window = run.Window().Handle();
        run.Start();

        const FullScreenParts& parts = run.Parts();
        ASSERT_NE(parts.turningDesktop, nullptr) << "the start-up checks did not pass";
        ASSERT_EQ(DevicesOf(parts.otherMonitors), (std::vector<std::string>{"B", "C"}));
        const OtherMonitor &captured = *parts.otherMonitors[0], &came = *parts.otherMonitors[1];
        ASSERT_NE(captured.view, nullptr);
        ASSERT_NE(captured.turn, nullptr);
        EXPECT_EQ(came.picture.bitmap, nullptr);
        EXPECT_EQ(came.view, nullptr);
        EXPECT_EQ(came.turn, nullptr);
        EXPECT_TRUE(came.cover->Visible());
        const RECT r = WindowRect(*came.cover);
        EXPECT_TRUE(EqualRect(&r, &c));

        TurningDesktop& turning = *parts.turningDesktop;
        ASSERT_EQ(turning.OtherMonitors().size(), 1u);
        turning.Start();
        EXPECT_TRUE(turning.Frame());
        EXPECT_EQ(captured.turn->RotationAngle(), turning.PrimarySaver().RotationAngle());
        EXPECT_EQ(wglGetCurrentContext(), parts.view->renderingContext);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

// The teardown puts the display mode back with the system's own restore,
// after which the system tells the run's windows of the display change
// inside the call (Wine's restore does so even when nothing changed):
// whatever the monitor list says by then, nothing of the run follows it
// any more, and the teardown ends with every window gone and the mode
// restored once.
TEST_F(OtherMonitorsTest, TheRestoresDisplayChangeReachesNothingTheTeardownLetGo)
{
    const std::vector<DisplayMonitor> three = ThreeMonitors();
    const struct {
        const char* what;
        std::vector<DisplayMonitor> atTheRestore;
    } cases[] = {
        {"a covered monitor missing", {three[0], three[1]}},
        {"one monitor more",
         {three[0], three[1], three[2], {RECT{0, 768, 640, 1248}, false, "\\\\.\\DISPLAY4"}}},
        {"the same monitors", three},
    };
    FollowLayout();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        layout = three;
        HWND window = nullptr;
        restores = 0;
        system.restoreDisplayMode = [&](DEVMODEA* mode, DWORD flags) {
            ++restores;
            layout = test.atTheRestore;
            const LONG result = ChangeDisplaySettingsA(mode, flags);
            SendMessageA(window, WM_DISPLAYCHANGE, 32,
                         MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
            return result;
        };
        auto run = Start();
        window = run->Window().Handle();
        const FullScreenParts& parts = run->Parts();
        ASSERT_NE(parts.turningDesktop, nullptr) << "the start-up checks did not pass";
        ASSERT_EQ(parts.turningDesktop->OtherMonitors().size(), 2u);
        parts.turningDesktop->Start();
        parts.turningDesktop->Frame();

        run.reset();
        EXPECT_EQ(restores, 1);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_TRUE(OtherWindows(mainStandIn->Handle()).empty());
        EXPECT_EQ(wglGetCurrentContext(), nullptr);
    }
}

TEST_F(OtherMonitorsTest, TheCoversGoOnEveryWayOut)
{
    system.monitors = ThreeMonitors;
    // Each way out closes the window; the covers go with the teardown,
    // when the run goes.
    {
        SCOPED_TRACE("a key");
        auto run = Start();
        TForm* window = &run->Window();
        ASSERT_EQ(OtherWindows(window->Handle()).size(), 2u);
        SendMessageA(window->Handle(), WM_KEYDOWN, 'A', 0);
        EXPECT_FALSE(window->Visible());
        run.reset();
        EXPECT_EQ(OtherWindows(mainStandIn->Handle()).size(), 0u);
    }
    {
        SCOPED_TRACE("the stop timer of a failed start");
        system.readTimestamp = [] { return std::uint64_t(1000); };  // no clock: too slow a processor
        auto run = Start();
        TForm* window = &run->Window();
        EXPECT_TRUE(run->Parts().stopTimer->Enabled());
        ASSERT_EQ(OtherWindows(window->Handle()).size(), 2u);
        run->Parts().stopTimer->OnTimer(run->Parts().stopTimer.get());
        EXPECT_FALSE(window->Visible());
        run.reset();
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
