// Frame rates at 1024 x 768 of the turning desktop and of the logo intro,
// measured side by side with a bare reference that clears, draws one
// textured 1024 x 1024 quad and swaps; and the allocations each frame
// function makes over 1,000 frames after its first. Then the turning
// desktop's frames on one monitor and on three (with an 800 x 600 and a
// 640 x 480 one, each window a view of its own), side by side. Fails when
// the turning desktop falls below 0.95 of the reference or a frame
// allocates.
#include "framework/bitmap.h"
#include "host/turning_desktop_effect.h"
#include "intro/logo_intro.h"
#include "module/saver.h"
#include "shared/system_calls.h"

#include "tests/support/allocation_fault.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_archive.h"
#include "tests/support/test_ticks.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int Width = 1024, Height = 768;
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

    TBitmap desk;
    desk.SetPixelFormat(pf24bit);
    desk.SetSize(1024, 1024);
    for (int y = 0; y < 1024; ++y) {
        std::uint8_t* row = desk.ScanLine(y);
        for (int x = 0; x < 3 * 1024; ++x) row[x] = std::uint8_t(x ^ y);
    }

    // The reference: one textured quad over the whole view.
    std::vector<std::uint8_t> texels(std::size_t(1024) * 1024 * 4, 0x80);
    GLuint referenceTexture = 0;
    glGenTextures(1, &referenceTexture);
    glBindTexture(GL_TEXTURE_2D, referenceTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, 1024, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    auto reference = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        gluLookAt(0, 0, 3.22, 0, 0, 0, 0, 1, 0);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, referenceTexture);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex3f(-2, -1.5f, 0);
        glTexCoord2f(1, 0);
        glVertex3f(2, -1.5f, 0);
        glTexCoord2f(1, 1);
        glVertex3f(2, 1.5f, 0);
        glTexCoord2f(0, 1);
        glVertex3f(-2, 1.5f, 0);
        glEnd();
        view.Swap();
    };

    // The intro first, on ticks 5 ms apart so that 1,000 frames stay inside it.
    IntroState introState(TestTicks);
    std::uint32_t tick = 1000;
    auto introFrame = [&] {
        SetTestTick(tick += 5);
        if (!LogoIntroFrame(introState)) {
            std::fprintf(stderr, "the intro ended early\n");
            std::exit(1);
        }
    };
    LogoIntroStart(introState, &view);
    introFrame();
    // Measured with the intro's state pushed: the reference draws the same way.
    const SideBySide intro = MeasureBeside(introFrame, reference);
    // End the intro so that the saver starts on the state the intro restores.
    SetTestTick(tick += 20000);
    LogoIntroFrame(introState);

    Saver saver(view, desk, 4.0f / 3.0f, 0, nullptr, RealSystemCalls().tickCount);
    saver.Start();
    auto saverFrame = [&] { saver.DrawFrame(); };
    saverFrame();
    const SideBySide desktop = MeasureBeside(saverFrame, reference);
    glDeleteTextures(1, &referenceTexture);

    // One monitor and three: the other two windows made now, so that they
    // cover no part of the view while the figures above are taken.
    GlWindow right(800, 600), below(640, 480);
    view.MakeCurrent();
    std::uint32_t (*const ticks)() = RealSystemCalls().tickCount;
    auto turningOn = [&](GlView& on) {
        return std::make_unique<Saver>(on, desk, 4.0f / 3.0f, 0, nullptr, ticks);
    };
    TurningDesktopEffect oneMonitor(view, turningOn(view));
    std::vector<MonitorTurn> others;
    for (GlWindow* window : {&right, &below}) others.push_back({&window->View(), turningOn(window->View())});
    TurningDesktopEffect threeMonitors(view, turningOn(view), std::move(others));
    oneMonitor.Start();
    threeMonitors.Start();
    auto threeFrame = [&] { threeMonitors.Frame(); };
    auto oneFrame = [&] { oneMonitor.Frame(); };
    threeFrame();
    oneFrame();
    const SideBySide monitors = MeasureBeside(threeFrame, oneFrame);

    const double referenceFps = Rounds / ((intro.referenceTime + desktop.referenceTime) / 2);
    const double saverFps = Rounds / desktop.frameTime;
    const double introFps = Rounds / intro.frameTime;
    const double saverRatio = desktop.referenceTime / desktop.frameTime;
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
    std::printf("  Saver::DrawFrame   %ld\n", desktop.allocations);
    std::printf("  LogoIntroFrame     %ld\n", intro.allocations);
    std::printf("  three monitors     %ld\n", monitors.allocations);

    const bool ok =
        saverRatio >= 0.95 && desktop.allocations == 0 && intro.allocations == 0 && monitors.allocations == 0;
    std::printf("%s\n",
                ok ? "PASS"
                   : "FAIL: the turning desktop is below 0.95 of the reference, or a frame allocates");
    return ok ? 0 : 1;
}
