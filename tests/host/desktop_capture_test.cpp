// The desktop snapshot with a known picture: four coloured quadrants come
// out one pixel for one, in a 32-bit picture of the screen's own size. On
// the screen (whose size the test display fixes), and from pictures of
// other screen sizes.
#include "host/desktop_capture.h"

#include "framework/bitmap.h"
#include "framework/canvas.h"
#include "tests/support/backdrop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// 0x00BBGGRR, as pictures and canvases give colours, from 0x00RRGGBB.
std::uint32_t FromRgb(DWORD rgb)
{
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

bool Near(std::uint32_t a, std::uint32_t b)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 2) return false;
    return true;
}

void ExpectDesktopPicture(const TBitmap& desk, int width, int height, const std::string& what)
{
    ASSERT_EQ(desk.Width(), width) << what;
    ASSERT_EQ(desk.Height(), height) << what;
    EXPECT_EQ(desk.PixelFormat(), pf32bit) << what;

    // Every pixel has the colour of its quadrant: nothing is scaled.
    int wrong = 0;
    std::string first;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t want = FromRgb(QuadrantBackdrop::ColourAt(x, y, width, height));
            if (!Near(desk.Pixel(x, y), want) && wrong++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    EXPECT_EQ(wrong, 0) << what << ": first at " << first;
}

TEST(DesktopCapture, TheScreenComesOutOnePixelForOne)
{
    DesktopSnapshot desktop;
    {
        QuadrantBackdrop backdrop;
        desktop = CaptureMonitor(RealSystemCalls(), PrimaryScreenArea(RealSystemCalls()));
    }
    ExpectDesktopPicture(*desktop.bitmap, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                         "the screen");
    EXPECT_FLOAT_EQ(desktop.aspect,
                    float(GetSystemMetrics(SM_CXSCREEN)) / float(GetSystemMetrics(SM_CYSCREEN)));
}

// A screen of width x height in the backdrop's four colours.
std::unique_ptr<TBitmap> QuadrantScreen(int width, int height)
{
    auto screen = std::make_unique<TBitmap>();
    screen->SetSize(width, height);
    TCanvas* canvas = screen->Canvas();
    const int midX = width / 2, midY = height / 2;
    const RECT areas[] = {
        {0, 0, midX, midY}, {midX, 0, width, midY}, {0, midY, midX, height}, {midX, midY, width, height}};
    for (const RECT& area : areas) {
        canvas->Brush.Color = FromRgb(QuadrantBackdrop::ColourAt(area.left, area.top, width, height));
        canvas->FillRect(area);
    }
    return screen;
}

// The screen the system-call table shows the capture: a picture of its own.
struct StandInScreen {
    HDC dc = nullptr;
    int width = 0, height = 0;
    int released = 0;
};

// The table with `screen` for the screen: its device context, its release
// and its size.
SystemCalls Showing(StandInScreen& screen)
{
    SystemCalls system = RealSystemCalls();
    system.screenDC = [&screen] { return screen.dc; };
    system.releaseScreenDC = [&screen](HDC dc) {
        EXPECT_EQ(dc, screen.dc);
        ++screen.released;
        return 1;
    };
    system.systemMetrics = [&screen](int index) {
        return index == SM_CXSCREEN ? screen.width : index == SM_CYSCREEN ? screen.height : 0;
    };
    return system;
}

// Every screen size, read through the system-call table as the run reads
// it, comes out at its own size, with the screen's proportions and its
// device context released.
TEST(DesktopCapture, EveryScreenSizeKeepsItsOwnPixels)
{
    StandInScreen standIn;
    const SystemCalls system = Showing(standIn);
    struct Size {
        int width, height;
    } sizes[] = {{1600, 1200}, {640, 480}, {1280, 1024}, {1024, 768}, {1366, 768}, {1080, 1920}};
    for (const Size& s : sizes) {
        const std::string what = std::to_string(s.width) + " x " + std::to_string(s.height);
        const std::unique_ptr<TBitmap> screen = QuadrantScreen(s.width, s.height);
        standIn = {screen->Canvas()->Handle(), s.width, s.height, 0};
        const DesktopSnapshot desktop = CaptureMonitor(system, PrimaryScreenArea(system));
        ExpectDesktopPicture(*desktop.bitmap, s.width, s.height, what);
        EXPECT_FLOAT_EQ(desktop.aspect, float(s.width) / float(s.height)) << what;
        EXPECT_EQ(standIn.released, 1) << what;
    }
}

// Each monitor comes from its own part of the virtual screen, whose
// coordinates are negative for a monitor left of or above the primary one:
// every monitor shows the four colours of its own in a screen of three.
TEST(DesktopCapture, EachMonitorIsCapturedFromItsOwnPartOfTheVirtualScreen)
{
    StandInScreen standIn;
    const SystemCalls system = Showing(standIn);
    const RECT monitors[] = {{0, 0, 1024, 768}, {-1280, 0, 0, 1024}, {0, -600, 800, 0}};
    const RECT virtualScreen{-1280, -600, 1024, 1024};
    TBitmap screen;
    screen.SetSize(virtualScreen.right - virtualScreen.left, virtualScreen.bottom - virtualScreen.top);
    HDC dc = screen.Canvas()->Handle();
    for (const RECT& m : monitors) {
        const std::unique_ptr<TBitmap> own = QuadrantScreen(m.right - m.left, m.bottom - m.top);
        BitBlt(dc, m.left - virtualScreen.left, m.top - virtualScreen.top, m.right - m.left, m.bottom - m.top,
               own->Canvas()->Handle(), 0, 0, SRCCOPY);
    }
    // The screen's device context counts from the primary monitor's corner.
    SetWindowOrgEx(dc, virtualScreen.left, virtualScreen.top, nullptr);
    for (const RECT& m : monitors) {
        const std::string what = "the monitor at " + std::to_string(m.left) + ", " + std::to_string(m.top);
        standIn = {dc, 0, 0, 0};
        const DesktopSnapshot desktop = CaptureMonitor(system, m);
        ExpectDesktopPicture(*desktop.bitmap, m.right - m.left, m.bottom - m.top, what);
        EXPECT_FLOAT_EQ(desktop.aspect, float(m.right - m.left) / float(m.bottom - m.top)) << what;
        EXPECT_EQ(standIn.released, 1) << what;
    }
    SetWindowOrgEx(dc, 0, 0, nullptr);
}

// A screen that reports no size leaves the picture white, 1024 x 768.
TEST(DesktopCapture, AScreenOfNoSizeGivesAWhitePictureAtFourToThree)
{
    StandInScreen standIn;
    const SystemCalls system = Showing(standIn);
    const std::unique_ptr<TBitmap> screen = QuadrantScreen(64, 48);
    standIn = {screen->Canvas()->Handle(), 0, 0, 0};
    const DesktopSnapshot desktop = CaptureMonitor(system, PrimaryScreenArea(system));
    EXPECT_FLOAT_EQ(desktop.aspect, 4.0f / 3.0f);
    EXPECT_EQ(standIn.released, 1);
    ASSERT_EQ(desktop.bitmap->Width(), 1024);
    ASSERT_EQ(desktop.bitmap->Height(), 768);
    int notWhite = 0;
    for (int y = 0; y < 768; y += 8)
        for (int x = 0; x < 1024; x += 8) notWhite += desktop.bitmap->Pixel(x, y) != 0xFFFFFF;
    EXPECT_EQ(notWhite, 0);
}

}  // namespace
