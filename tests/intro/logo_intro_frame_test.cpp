// One whole intro with ticks the test chooses: the set-up, the first frame,
// a frame without time, a frame across the wrap of the tick counter, the
// shine bar at the edge, the timeline, the sparks' motion, the frame that
// ends it, and an intro whose state goes while it still runs. Each case
// plays a fresh intro up to the moment it looks at.
#include "intro/intro_state.h"
#include "intro/logo_intro.h"

#include "tests/support/gl_state.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_archive.h"
#include "tests/support/test_clock.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t FirstTick = 0xFFFFFF00u;  // 256 ms before the counter wraps

std::string IntroArchive()
{
    return PictureArchive({{"logo1.bmp", AssetPicture("logo1.jpg")},
                           {"smoke.bmp", AssetPicture("smoke.jpg")},
                           {"shine.bmp", AssetPicture("shine.jpg")}});
}

// An intro over the project's archive, in a folder of its own, on a
// 640 x 480 view, and the tick the case moves on.
class IntroRun : public ::testing::Test {
protected:
    // Every run's particles come of one seed; the runs where they matter
    // take several (IntroRunSeeded).
    explicit IntroRun(unsigned seed = 1)
    {
        clock.SetSeed(seed);
        WriteWholeFile("logo.dat", archive);
        baseDepth = GLInteger(GLAttribStackDepth);
    }

    IntroState& S() { return *intro; }

    void Start() { LogoIntroStart(*intro, &window.View()); }

    // Runs one frame at the given tick and checks that GL reported no error.
    bool FrameAt(std::uint32_t at)
    {
        clock.SetTick(at);
        const bool going = LogoIntroFrame(*intro);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "introTime " << S().introTime;
        return going;
    }

    void StartAndFirstFrame()
    {
        Start();
        ASSERT_TRUE(FrameAt(tick));
    }

    // The start, the first frame, a frame within its tick and a frame 600 ms
    // later, across the wrap of the tick counter: half an intro-time unit in
    // one step, which flings the first sparks out of the way.
    void PlayTheOpening()
    {
        ASSERT_NO_FATAL_FAILURE(StartAndFirstFrame());
        ASSERT_TRUE(FrameAt(tick));
        ASSERT_TRUE(FrameAt(tick += 600));
    }

    // Declared first, so that the intro goes while the view's context is
    // still current.
    GlWindow window{640, 480};
    const std::string archive = IntroArchive();  // read before leaving the test's folder
    FreshFolder folder{"intro_run_test.dir"};
    TestClock clock;  // the tick and the seed the intro reads
    std::unique_ptr<IntroState> intro = std::make_unique<IntroState>(clock.Ticks(), clock.Seed());
    int baseDepth = 0;
    std::uint32_t tick = FirstTick;
};

// The cases whose figures the sparks can disturb, each played with every
// seed of a small table: a failure names its seed, and plays the same way
// again with it.
class IntroRunSeeded : public IntroRun, public ::testing::WithParamInterface<unsigned> {
protected:
    IntroRunSeeded() : IntroRun(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Seeds, IntroRunSeeded, ::testing::Values(1u, 2u, 1999u, 48271u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// The sum of the red, green and blue of a rectangle of a shown frame.
long Brightness(const GlWindow& w, const std::vector<Rgb>& frame, int x0, int y0, int x1, int y1)
{
    long sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb c = w.At(frame, x, y);
            sum += c.r + c.g + c.b;
        }
    return sum;
}

// Where a point of the intro's scene lands on the window: the intro's camera
// (the eye at (0, -0.2, 1.5), looking at the origin, y up) and the view's
// projection (50 degrees, near 0.1, far 100), set up here from their
// definitions. x from the left, y from the top, in pixels.
struct ScreenPoint {
    double x, y;
    int Column() const { return int(std::floor(x)); }
    int Row() const { return int(std::floor(y)); }
};

ScreenPoint OnScreen(const GlWindow& w, const Vector3& p)
{
    GLdouble model[16], projection[16];
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(50, double(w.Width()) / w.Height(), 0.1, 100);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(0, -0.2, 1.5, 0, 0, 0, 0, 1, 0);
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glPopMatrix();
    const GLint viewport[4] = {0, 0, w.Width(), w.Height()};
    GLdouble x = 0, y = 0, z = 0;
    gluProject(p.x, p.y, p.z, model, projection, viewport, &x, &y, &z);
    return {x, w.Height() - y};
}

// Red + green + blue of a pixel of a shown frame; 0 outside the window.
int Sum(const GlWindow& w, const std::vector<Rgb>& frame, int x, int y)
{
    if (x < 0 || y < 0 || x >= w.Width() || y >= w.Height()) return 0;
    const Rgb c = w.At(frame, x, y);
    return c.r + c.g + c.b;
}

// The brightest pixel around a point: a thin streak need not cover the
// pixel its point falls in.
int BrightestNear(const GlWindow& w, const std::vector<Rgb>& frame, const ScreenPoint& p)
{
    int most = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) most = std::max(most, Sum(w, frame, p.Column() + dx, p.Row() + dy));
    return most;
}

TEST_F(IntroRun, StartSavesTheAttributesAndSeedsOutOfSight)
{
    ASSERT_FALSE(glIsEnabled(GL_BLEND));

    Start();

    EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth + 1);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(GLInteger(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(GLInteger(GL_BLEND_DST), GL_ONE);
    ASSERT_TRUE(S().logoTexture && S().smokeTexture && S().shineTexture && S().introArchive);
    EXPECT_FALSE(S().logoTexture->uploaded || S().smokeTexture->uploaded || S().shineTexture->uploaded);
    EXPECT_EQ(S().introView, &window.View());

    struct System {
        const char* name;
        const std::vector<Particle>& particles;
        int count;
    };
    const System systems[] = {{"sparks", S().sparks, SparkCount}, {"smoke", S().smoke, SmokeCount}};
    for (const System& s : systems) {
        ASSERT_EQ(s.particles.size(), std::size_t(s.count)) << s.name;
        for (int i = 0; i < s.count; ++i) {
            const Particle& p = s.particles[std::size_t(i)];
            EXPECT_EQ(p.position.x, 4.0f) << s.name << i;
            EXPECT_GE(p.position.y, -5.0f) << s.name << i;
            EXPECT_LE(p.position.y, 4.99f) << s.name << i;
            EXPECT_EQ(p.position.z, 0.0f) << s.name << i;
            EXPECT_EQ(p.velocity.Length(), 0.0) << s.name << i;
            EXPECT_GE(p.life, 0.0f) << s.name << i;
            EXPECT_LE(p.life, 0.999f) << s.name << i;
        }
    }
    EXPECT_EQ(S().lastTick, 0u);
    EXPECT_EQ(S().introTime, 0.0f);
    EXPECT_EQ(S().logoAlpha, 1.0f);
}

TEST_F(IntroRun, FirstFrameTakesAFixedStep)
{
    Start();
    ASSERT_TRUE(FrameAt(tick));
    const IntroFrameFigures& f = S().lastFrame;
    EXPECT_FLOAT_EQ(f.timeStep, 0.01f);
    EXPECT_FLOAT_EQ(f.frameScale, 1.0f);
    EXPECT_FLOAT_EQ(S().introTime, 0.01f);
    EXPECT_FLOAT_EQ(f.sweepX, -0.498f);
    EXPECT_NEAR(f.fade, 0.04f, 1e-5);
    EXPECT_NEAR(S().logoAlpha, 0.04f, 1e-5);
    EXPECT_EQ(S().lastTick, tick);
    EXPECT_TRUE(S().logoTexture->uploaded && S().smokeTexture->uploaded && S().shineTexture->uploaded);
    EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth + 1);
    EXPECT_EQ(GLInteger(GLActiveTexture), int(GLTexture0));
}

TEST_F(IntroRun, AFrameWithinTheSameTickMovesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartAndFirstFrame());
    const float timeBefore = S().introTime;
    const std::vector<Particle> sparks = S().sparks;
    const std::vector<Particle> smoke = S().smoke;

    ASSERT_TRUE(FrameAt(tick));

    EXPECT_EQ(S().lastFrame.timeStep, 0.0f);
    EXPECT_EQ(S().introTime, timeBefore);
    int living = 0;
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        if (sparks[i].life < 0.1f) continue;  // free for spawning: may be moved to the edge
        ++living;
        EXPECT_EQ(S().sparks[i].position.x, sparks[i].position.x) << i;
        EXPECT_EQ(S().sparks[i].position.y, sparks[i].position.y) << i;
        EXPECT_EQ(S().sparks[i].velocity.y, sparks[i].velocity.y) << i;
        EXPECT_EQ(S().sparks[i].life, sparks[i].life) << i;
    }
    EXPECT_GT(living, 100);
    for (std::size_t i = 0; i < smoke.size(); ++i) {
        if (smoke[i].life < 0.1f) continue;
        EXPECT_EQ(S().smoke[i].position.y, smoke[i].position.y) << i;
        EXPECT_EQ(S().smoke[i].life, smoke[i].life) << i;
    }
}

TEST_F(IntroRun, AFrameAcrossTheTickWrapTakesTheTrueStep)
{
    ASSERT_NO_FATAL_FAILURE(StartAndFirstFrame());
    const float timeBefore = S().introTime;
    tick += 600;  // wraps to 344
    ASSERT_LT(tick, 1000u);
    ASSERT_TRUE(FrameAt(tick));
    EXPECT_FLOAT_EQ(S().lastFrame.timeStep, 0.5f);
    EXPECT_FLOAT_EQ(S().lastFrame.frameScale, 50.0f);
    EXPECT_FLOAT_EQ(S().introTime, timeBefore + 0.5f);
}

// The shine bar is brightest on the line x = E + 0.02 and falls to nothing
// 0.1 to either side. Probed while the edge crosses the dark gap between
// the logo's emblem and its lettering, and at heights where the logo
// picture is dark: there the shafts and the logo add nothing, no particle
// is born, and the bar stands out. The profile across the bar is the median
// over the rows of two bands of heights, 0.11 to 0.19 above and below the
// middle, so that a spark crossing a few rows does not move it.
TEST_P(IntroRunSeeded, TheShineBarStandsJustRightOfTheEdge)
{
    ASSERT_NO_FATAL_FAILURE(PlayTheOpening());
    while (S().lastFrame.sweepX < -0.23f) {
        tick += 40;
        ASSERT_TRUE(FrameAt(tick));
    }
    const float edge = S().lastFrame.sweepX;
    ASSERT_LT(edge, -0.215f) << "the edge has left the gap";
    ASSERT_EQ(S().lastFrame.fade, 1.0f);
    GlWindow& w = window;
    const std::vector<Rgb> shown = w.ReadShown();

    const float centre = edge + 0.02f;
    constexpr int reach = 60;  // pixels either side; 0.1 is about 34
    std::vector<std::vector<int>> byOffset(2 * reach + 1);
    for (float sign : {1.0f, -1.0f}) {
        const ScreenPoint a = OnScreen(w, Vector3(centre, sign * 0.11f, 0)),
                          b = OnScreen(w, Vector3(centre, sign * 0.19f, 0));
        for (int row = std::min(a.Row(), b.Row()); row <= std::max(a.Row(), b.Row()); ++row) {
            const double column = a.x + (b.x - a.x) * (row + 0.5 - a.y) / (b.y - a.y);
            for (int d = -reach; d <= reach; ++d)
                byOffset[d + reach].push_back(Sum(w, shown, int(std::floor(column)) + d, row));
        }
    }
    std::vector<int> profile;
    for (std::vector<int>& values : byOffset) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        profile.push_back(values[values.size() / 2]);
    }
    const int peak = int(std::max_element(profile.begin(), profile.end()) - profile.begin()) - reach;
    const double perTenth =
        OnScreen(w, Vector3(centre + 0.1f, 0.15f, 0)).x - OnScreen(w, Vector3(centre, 0.15f, 0)).x;
    const int beyond = int(std::ceil(perTenth * 1.1));  // pixels for 0.11
    std::string shape;
    for (int d = -reach; d <= reach; d += 6)
        shape += " " + std::to_string(d) + ":" + std::to_string(profile[d + reach]);
    EXPECT_LE(std::abs(peak), 2) << "brightest " << peak << " pixels from x = E + 0.02;" << shape;
    EXPECT_GT(profile[peak + reach], 300) << shape;
    EXPECT_LT(profile[reach - beyond], profile[peak + reach] / 8) << shape;
    EXPECT_LT(profile[reach + beyond], profile[peak + reach] / 8) << shape;
}

// Frames 40 ms apart up to three seconds: the logo is revealed left of the
// edge and the screen far left of the logo stays black.
TEST_F(IntroRun, AtThreeSecondsTheLeftOfTheLogoShows)
{
    ASSERT_NO_FATAL_FAILURE(PlayTheOpening());
    while (S().introTime < 2.5f) {
        tick += 40;
        ASSERT_TRUE(FrameAt(tick));
        if (S().introTime > 0.25f && S().introTime < 4.75f) {
            EXPECT_EQ(S().lastFrame.fade, 1.0f);
        }
    }
    EXPECT_NEAR(S().lastFrame.sweepX, 0.0f, 0.01f);
    EXPECT_EQ(S().logoAlpha, 1.0f);

    GlWindow& w = window;
    const std::vector<Rgb> shown = w.ReadShown();
    // The logo spans x from -0.5 to 0.5 of a view about 1.9 units wide at
    // its depth; its left half is at columns 150 to 320.
    const int cx = w.Width() / 2;
    const int cy = w.Height() / 2;
    EXPECT_GT(Brightness(w, shown, cx - 140, cy - 40, cx - 20, cy + 40), 100 * 120 * 80 / 4);
    EXPECT_EQ(Brightness(w, shown, 0, 0, 40, w.Height()), 0);
}

// A spark moves along its velocity: between two frames 120 ms apart
// (frameScale 10) it is pulled down by 0.02 and moves by 1.6 times its
// velocity, and each frame shows it where it is then: its white head lights
// the pixels there with at least half its life. Probed on sparks that have
// fallen below the logo, where neither the logo nor the shafts are drawn,
// away from the line of the shine bar, and that move far enough to tell
// the two places apart. Sparks crowd there, so a place a spark has left
// may still be lit by another: the probe is where each one must be.
TEST_P(IntroRunSeeded, SparksMoveAlongTheirVelocity)
{
    ASSERT_NO_FATAL_FAILURE(PlayTheOpening());
    while (S().introTime < 4.0f) {
        tick += 40;
        ASSERT_TRUE(FrameAt(tick));
    }
    GlWindow& w = window;
    const float edgeBefore = S().lastFrame.sweepX;
    const std::vector<Rgb> before = w.ReadShown();
    const std::vector<Particle> sparks = S().sparks;

    tick += 120;
    ASSERT_TRUE(FrameAt(tick));
    ASSERT_FLOAT_EQ(S().lastFrame.frameScale, 10.0f);
    const float edgeAfter = S().lastFrame.sweepX;
    const std::vector<Rgb> after = w.ReadShown();
    const std::vector<Particle> sparksAfter = S().sparks;

    const double horizon = OnScreen(w, Vector3(0, -0.2f, 0)).y;  // the logo and the shafts lie above
    // Below the logo and away from the bar.
    auto clear = [&](const Vector3& p, const ScreenPoint& at, float edge) {
        if (at.y < horizon + 3 || at.x < 2 || at.y < 2 || at.x >= w.Width() - 2 || at.y >= w.Height() - 2)
            return false;
        return std::abs(p.x - (edge + 0.02f)) >= 0.04f;
    };

    int probed = 0, shownBefore = 0, shownAfter = 0;
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        const Particle& spark = sparks[i];
        if (spark.life < 0.3f) continue;  // born long enough before: no spawn in between
        Vector3 v = spark.velocity;
        v.y = float(v.y - 0.002 * 10);
        const Vector3 next = spark.position + v * 1.6f;
        EXPECT_NEAR(sparksAfter[i].position.x, next.x, 1e-5) << "spark " << i;
        EXPECT_NEAR(sparksAfter[i].position.y, next.y, 1e-5) << "spark " << i;
        EXPECT_NEAR(sparksAfter[i].position.z, next.z, 1e-5) << "spark " << i;

        // A streak is wide enough to light a pixel only when it does not run flat.
        const ScreenPoint from = OnScreen(w, spark.position), to = OnScreen(w, next);
        if (std::abs(v.y) < 0.5 * v.Length() || std::hypot(to.x - from.x, to.y - from.y) < 8) continue;
        if (!clear(spark.position, from, edgeBefore) || !clear(next, to, edgeAfter)) continue;
        ++probed;
        shownBefore += BrightestNear(w, before, from) >= int(0.5 * spark.life * 765);
        shownAfter += BrightestNear(w, after, to) >= int(0.5 * sparksAfter[i].life * 765);
    }
    ASSERT_GE(probed, 5);
    EXPECT_GE(shownBefore * 10, probed * 9) << shownBefore << " of " << probed << " shown where they were";
    EXPECT_GE(shownAfter * 10, probed * 9) << shownAfter << " of " << probed << " shown where they moved to";
}

// From the finished reveal to the end: the logo keeps its opacity until 8.4 s,
// then loses 0.01 on every frame; no particle is born right of x = 0.4; the
// intro ends on the first frame after 12 s without showing it.
TEST_P(IntroRunSeeded, TheIntroEndsOnTheFirstFrameAfterTwelveSeconds)
{
    ASSERT_NO_FATAL_FAILURE(PlayTheOpening());
    std::vector<Rgb> lastShown;
    GLuint names[3] = {S().logoTexture->glName, S().smokeTexture->glName, S().shineTexture->glName};
    float alphaBefore = S().logoAlpha;
    int fadingFrames = 0;
    for (;;) {
        const float timeBefore = S().introTime;
        if (timeBefore > 9.8f) lastShown = window.ReadShown();
        const std::vector<Particle> sparks = S().sparks;
        tick += 40;
        if (!FrameAt(tick)) {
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
            for (std::size_t i = 0; i < sparks.size(); ++i)
                ASSERT_LE(S().sparks[i].life, sparks[i].life) << "spark " << i << " born at edge " << edge;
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

    EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth);
    EXPECT_EQ(GLInteger(GLActiveTexture), int(GLTexture0));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    for (GLuint name : names) EXPECT_FALSE(glIsTexture(name)) << name;
    EXPECT_FALSE(S().logoTexture || S().smokeTexture || S().shineTexture || S().introArchive);
    EXPECT_TRUE(S().sparks.empty() && S().smoke.empty());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    const std::vector<Rgb> shown = window.ReadShown();
    ASSERT_EQ(shown.size(), lastShown.size());
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), lastShown.begin(), [](Rgb a, Rgb b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    })) << "the ending frame reached the screen";

    // The attributes went back once: the state's end pops nothing more.
    intro.reset();
    EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A run ended during the intro: the state goes with the intro under way,
// and takes its textures and saved attributes with it.
TEST_F(IntroRun, AStateDestroyedWhileTheIntroRunsReleasesItsResourcesAndAttributes)
{
    ASSERT_NO_FATAL_FAILURE(StartAndFirstFrame());
    ASSERT_TRUE(FrameAt(tick += 40));
    const GLuint names[3] = {S().logoTexture->glName, S().smokeTexture->glName, S().shineTexture->glName};
    for (GLuint name : names) ASSERT_TRUE(glIsTexture(name)) << name;
    ASSERT_EQ(GLInteger(GLAttribStackDepth), baseDepth + 1);

    intro.reset();

    EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    for (GLuint name : names) EXPECT_FALSE(glIsTexture(name)) << name;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
