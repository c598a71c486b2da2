// One whole intro, in order, with ticks the test chooses: the set-up, the
// first frame, a frame without time, a frame across the wrap of the tick
// counter, the timeline, and the frame that ends it. The intro runs once per
// process, so each test goes on from where the one before it stopped.
#include "intro/intro_state.h"
#include "intro/logo_intro.h"

#include "gl_names.h"
#include "gl_window.h"
#include "test_archive.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint32_t FirstTick = 0xFFFFFF00u;  // 256 ms before the counter wraps

struct IntroRunState {
    GLWindow window{640, 480};
    int baseDepth = 0;
    std::uint32_t tick = FirstTick;
};

IntroRunState& TheRun()
{
    static IntroRunState* run = [] {
        const std::string logo = AssetPicture("logo1.jpg");
        const std::string smoke = AssetPicture("smoke.jpg");
        const std::string shine = AssetPicture("shine.jpg");
        EnterFreshFolder("intro_frame_test.dir");
        WriteWholeFile("logo.dat", ArchiveBytes({{"logo1.bmp", logo}, {"smoke.bmp", smoke}, {"shine.bmp", shine}}));
        return new IntroRunState;
    }();
    return *run;
}

const IntroState& S() { return IntroStateNow(); }

// Runs one frame at the given tick and checks that GL reported no error.
bool FrameAt(std::uint32_t tick)
{
    SetTestTick(tick);
    const bool going = LogoIntroFrame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "introTime " << S().introTime;
    return going;
}

// The sum of the red, green and blue of a rectangle of a shown frame.
long Brightness(const GLWindow& w, const std::vector<Rgb>& frame, int x0, int y0, int x1, int y1)
{
    long sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb c = w.At(frame, x, y);
            sum += c.r + c.g + c.b;
        }
    return sum;
}

TEST(IntroRun, StartSavesTheAttributesAndSeedsOutOfSight)
{
    IntroRunState& run = TheRun();
    run.baseDepth = GLInteger(GLAttribStackDepth);
    ASSERT_FALSE(glIsEnabled(GL_BLEND));

    LogoIntroStart(&run.window.View());

    EXPECT_EQ(GLInteger(GLAttribStackDepth), run.baseDepth + 1);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(GLInteger(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(GLInteger(GL_BLEND_DST), GL_ONE);
    ASSERT_TRUE(S().logoTexture && S().smokeTexture && S().shineTexture && S().introArchive);
    EXPECT_FALSE(S().logoTexture->uploaded || S().smokeTexture->uploaded || S().shineTexture->uploaded);
    EXPECT_EQ(S().introView, &run.window.View());

    struct System {
        const char* name;
        const Vector3* pos;
        const Vector3* vel;
        const float* life;
        int count;
    };
    const System systems[] = {{"sparks", S().sparkPos.get(), S().sparkVel.get(), S().sparkLife, SparkCount},
                              {"smoke", S().smokePos.get(), S().smokeVel.get(), S().smokeLife, SmokeCount}};
    for (const System& s : systems) {
        ASSERT_TRUE(s.pos && s.vel) << s.name;
        for (int i = 0; i < s.count; ++i) {
            EXPECT_EQ(s.pos[i].x, 4.0f) << s.name << i;
            EXPECT_GE(s.pos[i].y, -5.0f) << s.name << i;
            EXPECT_LE(s.pos[i].y, 4.99f) << s.name << i;
            EXPECT_EQ(s.pos[i].z, 0.0f) << s.name << i;
            EXPECT_EQ(s.vel[i].Length(), 0.0) << s.name << i;
            EXPECT_GE(s.life[i], 0.0f) << s.name << i;
            EXPECT_LE(s.life[i], 0.999f) << s.name << i;
        }
    }
    EXPECT_EQ(S().lastTick, 0u);
    EXPECT_EQ(S().introTime, 0.0f);
    EXPECT_EQ(S().logoAlpha, 1.0f);
}

TEST(IntroRun, FirstFrameTakesAFixedStep)
{
    IntroRunState& run = TheRun();
    ASSERT_TRUE(FrameAt(run.tick));
    const IntroFrameFigures& f = S().lastFrame;
    EXPECT_FLOAT_EQ(f.timeStep, 0.01f);
    EXPECT_FLOAT_EQ(f.frameScale, 1.0f);
    EXPECT_FLOAT_EQ(S().introTime, 0.01f);
    EXPECT_FLOAT_EQ(f.sweepX, -0.498f);
    EXPECT_NEAR(f.fade, 0.04f, 1e-5);
    EXPECT_NEAR(S().logoAlpha, 0.04f, 1e-5);
    EXPECT_EQ(S().lastTick, run.tick);
    EXPECT_TRUE(S().logoTexture->uploaded && S().smokeTexture->uploaded && S().shineTexture->uploaded);
    EXPECT_EQ(GLInteger(GLAttribStackDepth), run.baseDepth + 1);
    EXPECT_EQ(GLInteger(GLActiveTexture), int(GLTexture0));
}

TEST(IntroRun, AFrameWithinTheSameTickMovesNothing)
{
    IntroRunState& run = TheRun();
    const float timeBefore = S().introTime;
    std::vector<Vector3> pos(S().sparkPos.get(), S().sparkPos.get() + SparkCount);
    std::vector<Vector3> vel(S().sparkVel.get(), S().sparkVel.get() + SparkCount);
    std::vector<float> life(S().sparkLife, S().sparkLife + SparkCount);
    std::vector<Vector3> smokePos(S().smokePos.get(), S().smokePos.get() + SmokeCount);
    std::vector<float> smokeLife(S().smokeLife, S().smokeLife + SmokeCount);

    ASSERT_TRUE(FrameAt(run.tick));

    EXPECT_EQ(S().lastFrame.timeStep, 0.0f);
    EXPECT_EQ(S().introTime, timeBefore);
    int living = 0;
    for (int i = 0; i < SparkCount; ++i) {
        if (life[i] < 0.1f)
            continue;  // free for spawning: may be moved to the edge
        ++living;
        EXPECT_EQ(S().sparkPos[i].x, pos[i].x) << i;
        EXPECT_EQ(S().sparkPos[i].y, pos[i].y) << i;
        EXPECT_EQ(S().sparkVel[i].y, vel[i].y) << i;
        EXPECT_EQ(S().sparkLife[i], life[i]) << i;
    }
    EXPECT_GT(living, 100);
    for (int i = 0; i < SmokeCount; ++i) {
        if (smokeLife[i] < 0.1f)
            continue;
        EXPECT_EQ(S().smokePos[i].y, smokePos[i].y) << i;
        EXPECT_EQ(S().smokeLife[i], smokeLife[i]) << i;
    }
}

TEST(IntroRun, AFrameAcrossTheTickWrapTakesTheTrueStep)
{
    IntroRunState& run = TheRun();
    const float timeBefore = S().introTime;
    run.tick += 600;  // wraps to 344
    ASSERT_LT(run.tick, 1000u);
    ASSERT_TRUE(FrameAt(run.tick));
    EXPECT_FLOAT_EQ(S().lastFrame.timeStep, 0.5f);
    EXPECT_FLOAT_EQ(S().lastFrame.frameScale, 50.0f);
    EXPECT_FLOAT_EQ(S().introTime, timeBefore + 0.5f);
}

// Frames 40 ms apart up to three seconds: the logo is revealed left of the
// edge and the screen far left of the logo stays black.
TEST(IntroRun, AtThreeSecondsTheLeftOfTheLogoShows)
{
    IntroRunState& run = TheRun();
    while (S().introTime < 2.5f) {
        run.tick += 40;
        ASSERT_TRUE(FrameAt(run.tick));
        if (S().introTime > 0.25f && S().introTime < 4.75f) {
            EXPECT_EQ(S().lastFrame.fade, 1.0f);
        }
    }
    EXPECT_NEAR(S().lastFrame.sweepX, 0.0f, 0.01f);
    EXPECT_EQ(S().logoAlpha, 1.0f);

    GLWindow& w = run.window;
    const std::vector<Rgb> shown = w.ReadShown();
    // The logo spans x from -0.5 to 0.5 of a view about 1.9 units wide at
    // its depth; its left half is at columns 150 to 320.
    const int cx = w.Width() / 2;
    const int cy = w.Height() / 2;
    EXPECT_GT(Brightness(w, shown, cx - 140, cy - 40, cx - 20, cy + 40), 100 * 120 * 80 / 4);
    EXPECT_EQ(Brightness(w, shown, 0, 0, 40, w.Height()), 0);
}

// From the finished reveal to the end: the logo keeps its opacity until 8.4 s,
// then loses 0.01 on every frame; no particle is born right of x = 0.4; the
// intro ends on the first frame after 12 s without showing it.
TEST(IntroRun, TheIntroEndsOnTheFirstFrameAfterTwelveSeconds)
{
    IntroRunState& run = TheRun();
    std::vector<Rgb> lastShown;
    GLuint names[3] = {S().logoTexture->glName, S().smokeTexture->glName, S().shineTexture->glName};
    float alphaBefore = S().logoAlpha;
    int fadingFrames = 0;
    for (;;) {
        const float timeBefore = S().introTime;
        if (timeBefore > 9.8f)
            lastShown = run.window.ReadShown();
        std::vector<float> life(S().sparkLife, S().sparkLife + SparkCount);
        run.tick += 40;
        if (!FrameAt(run.tick)) {
            EXPECT_LE(timeBefore, 10.0f);
            EXPECT_GT(S().introTime, 10.0f);
            break;
        }
        ASSERT_LE(S().introTime, 10.0f);
        const float edge = S().lastFrame.sweepX;
        if (S().introTime >= 5.0f) {
            EXPECT_EQ(edge, 0.5f);
        }
        if (edge >= 0.4f) {
            for (int i = 0; i < SparkCount; ++i)
                ASSERT_LE(S().sparkLife[i], life[i]) << "spark " << i << " born at edge " << edge;
        }
        if (edge >= 0.45f && S().introTime <= 7.0f) {
            EXPECT_EQ(S().logoAlpha, 1.0f);
        }
        if (S().introTime > 7.0f) {
            EXPECT_NEAR(S().logoAlpha, alphaBefore - 0.01f, 1e-6) << S().introTime;
            ++fadingFrames;
        }
        alphaBefore = S().logoAlpha;
    }
    EXPECT_NEAR(fadingFrames, 90, 1);  // (10.0 - 7.0) x 1200 ms / 40 ms

    EXPECT_EQ(GLInteger(GLAttribStackDepth), TheRun().baseDepth);
    EXPECT_EQ(GLInteger(GLActiveTexture), int(GLTexture0));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    for (GLuint name : names)
        EXPECT_FALSE(glIsTexture(name)) << name;
    EXPECT_FALSE(S().logoTexture || S().smokeTexture || S().shineTexture || S().introArchive);
    EXPECT_FALSE(S().sparkPos || S().sparkVel || S().smokePos || S().smokeVel);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    const std::vector<Rgb> shown = run.window.ReadShown();
    ASSERT_EQ(shown.size(), lastShown.size());
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), lastShown.begin(), [](Rgb a, Rgb b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    })) << "the ending frame reached the screen";
}

}  // namespace
