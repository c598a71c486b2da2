// Frame rates at 1920 x 1080 (the display `make bench` gives it) of the
// turning desktop, with its picture as a full-size texture, and of the
// logo intro, measured side by side with a bare reference that clears,
// draws one quad with the same texture and swaps; and the allocations each
// frame function makes over 1,000 frames after its first. Then the turning
// desktop's frames on one monitor and on three (with an 800 x 600 and a
// 640 x 480 one, each window a view of its own and a picture of its own
// size), side by side. Fails when the turning desktop falls below 0.95 of
// the reference or a frame allocates.
#include "framework/bitmap.h"
#include "intro/logo_intro.h"
#include "module/saver.h"
#include "module/turning_desktop.h"
#include "shared/system_calls.h"

#include "tests/support/allocation_fault.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_archive.h"
#include "tests/support/test_clock.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Width = 1920, Height = 1080;
constexpr int RoundFrames = 150, Rounds = 4, CountedFrames = 1000;

// Seconds per frame of `frame` over `count` frames.
template <class F>
double SecondsPerFrame(F frame, int count)
{
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) frame();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
}

template <class F>
long AllocationsOver(F frame, int count)
{
    FailAllocationNumber(0, [] { return true; });  // counts every request, fails none
    for (int i = 0; i < count; ++i) frame();
    return StopCountingAllocations();
}

// A frame measured beside the reference: allocations over CountedFrames
// frames, then seconds per frame of each, in interleaved rounds.
struct SideBySide {
    long allocations;
    double frameTime = 0, referenceTime = 0;
};

template <class F, class R>
SideBySide MeasureBeside(F frame, R reference)
{
    SideBySide measured{AllocationsOver(frame, CountedFrames)};
    for (int r = 0; r < Rounds; ++r) {
        measured.referenceTime += SecondsPerFrame(reference, RoundFrames);
        measured.frameTime += SecondsPerFrame(frame, RoundFrames);
    }
    return measured;
}

// A captured screen of width x height, in a pattern that filtering cannot
// flatten.
std::unique_ptr<TBitmap> Desktop(int width, int height)
{
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(pf32bit);
    picture->SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = picture->ScanLine(y);
        for (int x = 0; x < 4 * width; ++x) row[x] = std::uint8_t(x ^ y);
    }
    return picture;
}

}  // namespace

int main()
{
    const std::string logo = AssetPicture("logo1.jpg");
    const std::string smoke = AssetPicture("smoke.jpg");
    const std::string shine = AssetPicture("shine.jpg");
    FreshFolder folder("frames_bench.dir");
    WriteWholeFile("logo.dat",
                   PictureArchive({{"logo1.bmp", logo}, {"smoke.bmp", smoke}, {"shine.bmp", shine}}));

    GlWindow window(Width, Height);
    GlView& view = window.View();
    const std::function<std::uint32_t()>& ticks = RealSystemCalls().tickCount;

    // The turning desktop's texture, which the reference draws as well.
    Saver saver(view, Desktop(Width, Height), float(Width) / Height, 0, nullptr, ticks);
    saver.Start();
    const DesktopTexture& picture = *saver.Picture();
    std::printf("the turning desktop's texture: %d x %d for a %d x %d picture%s\n",
                picture.Plan().textureWidth, picture.Plan().textureHeight, picture.Plan().pictureWidth,
                picture.Plan().pictureHeight, picture.Mipmapped() ? ", mipmapped" : "");

    // The reference: one quad over the whole view with the same texture.
    const float halfWidth = 1.5f * Width / Height;
    auto reference = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        gluLookAt(0, 0, 3.22, 0, 0, 0, 0, 1, 0);
        picture.Bind();
        glBegin(GL_QUADS);
        glTexCoord2f(0, 1);
        glVertex3f(-halfWidth, -1.5f, 0);
        glTexCoord2f(1, 1);
        glVertex3f(halfWidth, -1.5f, 0);
        glTexCoord2f(1, 0);
        glVertex3f(halfWidth, 1.5f, 0);
        glTexCoord2f(0, 0);
        glVertex3f(-halfWidth, 1.5f, 0);
        glEnd();
        view.Swap();
    };

    // The intro first, on ticks 5 ms apart so that 1,000 frames stay inside it.
    TestClock clock;
    IntroState introState(clock.Ticks(), clock.Seed());
    std::uint32_t tick = 1000;
    auto introFrame = [&] {
        clock.SetTick(tick += 5);
        if (!LogoIntroFrame(introState)) {
            std::fprintf(stderr, "the intro ended early\n");
            std::exit(1);
        }
    };
    LogoIntroStart(introState, &view);
    introFrame();
    // Measured with the intro's state pushed: the reference draws the same way.
    const SideBySide intro = MeasureBeside(introFrame, reference);
    // End the intro so that the saver draws on the state the intro restores.
    clock.SetTick(tick += 20000);
    LogoIntroFrame(introState);

    auto saverFrame = [&] { saver.DrawFrame(); };
    saverFrame();
    const SideBySide turning = MeasureBeside(saverFrame, reference);

    // One monitor and three: the other two windows made now, so that they
    // cover no part of the view while the figures above are taken.
    GlWindow right(800, 600), below(640, 480);
    view.MakeCurrent();
    auto pictureOf = [](GlWindow& on) {
        return MonitorPicture{&on.View(), Desktop(on.Width(), on.Height()),
                              float(on.Width()) / float(on.Height())};
    };
    TurningDesktop oneMonitor(pictureOf(window), 0, nullptr, ticks);
    TurningDesktop threeMonitors(pictureOf(window), 0, nullptr, ticks);
    for (GlWindow* other : {&right, &below}) threeMonitors.TurnAlso(pictureOf(*other));
    oneMonitor.Start();
    threeMonitors.Start();
    auto threeFrame = [&] { threeMonitors.Frame(); };
    auto oneFrame = [&] { oneMonitor.Frame(); };
    threeFrame();
    oneFrame();
    const SideBySide monitors = MeasureBeside(threeFrame, oneFrame);

    const double referenceFps = Rounds / ((intro.referenceTime + turning.referenceTime) / 2);
    const double saverFps = Rounds / turning.frameTime;
    const double introFps = Rounds / intro.frameTime;
    const double saverRatio = turning.referenceTime / turning.frameTime;
    const double introRatio = intro.referenceTime / intro.frameTime;
    std::printf("frames at %d x %d, %d rounds of %d frames each, interleaved\n", Width, Height, Rounds,
                RoundFrames);
    std::printf("  reference quad     %8.1f fps\n", referenceFps);
    std::printf("  Saver::DrawFrame   %8.1f fps  %.3f of the reference\n", saverFps, saverRatio);
    std::printf("  LogoIntroFrame     %8.1f fps  %.3f of the reference\n", introFps, introRatio);
    std::printf("turning desktop, %d rounds of %d frames each, interleaved\n", Rounds, RoundFrames);
    std::printf("  one monitor        %8.1f fps\n", Rounds / monitors.referenceTime);
    std::printf("  three monitors     %8.1f fps  %.3f of one\n", Rounds / monitors.frameTime,
                monitors.referenceTime / monitors.frameTime);
    std::printf("allocations over %d frames after the first\n", CountedFrames);
    std::printf("  Saver::DrawFrame   %ld\n", turning.allocations);
    std::printf("  LogoIntroFrame     %ld\n", intro.allocations);
    std::printf("  three monitors     %ld\n", monitors.allocations);

    const bool ok =
        saverRatio >= 0.95 && turning.allocations == 0 && intro.allocations == 0 && monitors.allocations == 0;
    std::printf("%s\n",
                ok ? "PASS"
                   : "FAIL: the turning desktop is below 0.95 of the reference, or a frame allocates");
    return ok ? 0 : 1;
}
