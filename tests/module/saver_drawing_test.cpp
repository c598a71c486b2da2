// The turning desktop on a 4:3 view, with a 1024 x 768 desktop picture
// whose four quadrants have distinct colours, and desktops of other shapes
// on views of other shapes. Each case turns a Saver of its own, from its
// first frame, one frame per second of ticks.
#include "module/saver.h"

#include "framework/bitmap.h"

#include "tests/module/quadrant_desktop.h"
#include "tests/support/gl_window.h"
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

constexpr Rgb Black{0, 0, 0};

bool Near(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

// The colour shown at a point of the plane z = 0 (world units; the view is
// 2 x 1.5015 x 4/3 wide and 2 x 1.5015 high there).
Rgb ShownAt(const GlWindow& w, const std::vector<Rgb>& frame, double wx, double wy)
{
    const double halfHeight = 3.22 * std::tan(25.0 * 3.14159265358979 / 180.0);
    const double halfWidth = halfHeight * w.Width() / w.Height();
    const int x = int((wx / halfWidth * 0.5 + 0.5) * w.Width());
    const int y = int((0.5 - wy / halfHeight * 0.5) * w.Height());
    return w.At(frame, x, y);
}

struct Probe {
    const char* where;
    double x, y;
    Rgb colour;
};

void ExpectShown(const GlWindow& w, const std::vector<Rgb>& frame, std::initializer_list<Probe> probes)
{
    for (const Probe& p : probes) {
        const Rgb c = ShownAt(w, frame, p.x, p.y);
        EXPECT_TRUE(Near(c, p.colour)) << p.where << ": " << Show(c) << " instead of " << Show(p.colour);
    }
}

// A Saver on a 640 x 480 view over the painted desktop, and the tick the
// case moves on.
class TurningDesktop : public ::testing::Test {
protected:
    void Frame(std::uint32_t at)
    {
        clock.SetTick(at);
        saver->DrawFrame();
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    // Start, then the first frame.
    void Begin()
    {
        saver->Start();
        ASSERT_NE(saver->Picture(), nullptr);
        ASSERT_NO_FATAL_FAILURE(Frame(tick));
    }

    // One frame per second for `seconds` seconds.
    void TurnFor(int seconds)
    {
        for (int second = 0; second < seconds; ++second) ASSERT_NO_FATAL_FAILURE(Frame(tick += 1000));
    }

    // Declared first, so that the Saver goes while the view's context is
    // still current.
    GlWindow window{640, 480};
    TestClock clock;
    std::unique_ptr<Saver> saver = std::make_unique<Saver>(window.View(), QuadrantDesktop(1024, 768),
                                                           4.0f / 3.0f, 0, nullptr, clock.Ticks());
    std::uint32_t tick = 50000;
};

TEST_F(TurningDesktop, TheFirstFrameShowsTheDesktopUprightAndWhole)
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    EXPECT_FLOAT_EQ(saver->RotationAngle(), 0.01f);
    EXPECT_EQ(saver->LastFrameTick(), tick);

    const std::vector<Rgb> shown = window.ReadShown();
    ExpectShown(window, shown,
                {{"top left", -1.0, 0.75, Red},
                 {"top right", 1.0, 0.75, Green},
                 {"bottom left", -1.0, -0.75, Blue},
                 {"bottom right", 1.0, -0.75, Yellow}});
    // The desktop covers the whole view, to within a pixel at its edges.
    const GlWindow& w = window;
    int uncovered = 0;
    for (int y = 1; y < w.Height() - 1; ++y)
        for (int x = 1; x < w.Width() - 1; ++x) uncovered += Near(w.At(shown, x, y), Black);
    EXPECT_EQ(uncovered, 0);
}

TEST_F(TurningDesktop, AfterNinetySecondsItIsTurnedAQuarterCounterClockwise)
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(TurnFor(90));
    EXPECT_NEAR(saver->RotationAngle(), 90.01f, 1e-3);
    // Turned a quarter left, the top-left quadrant lies at the bottom left;
    // the turned picture is 3 units wide, and the view's sides are black.
    const std::vector<Rgb> shown = window.ReadShown();
    ExpectShown(window, shown,
                {{"red quadrant", -0.75, -1.0, Red},
                 {"green quadrant", -0.75, 1.0, Green},
                 {"blue quadrant", 0.75, -1.0, Blue},
                 {"yellow quadrant", 0.75, 1.0, Yellow},
                 {"left of the picture", -1.8, 0.0, Black},
                 {"right of the picture", 1.8, 0.0, Black}});
}

TEST_F(TurningDesktop, AnEighthTurnLeavesTheCornersBlack)
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(TurnFor(135));
    const std::vector<Rgb> shown = window.ReadShown();
    ExpectShown(window, shown,
                {{"top left corner", -1.95, 1.45, Black},
                 {"top right corner", 1.95, 1.45, Black},
                 {"bottom left corner", -1.95, -1.45, Black},
                 {"bottom right corner", 1.95, -1.45, Black},
                 // 135 degrees: the red quadrant's centre (-1, 0.75)
                 // lies at (0.18, -1.24).
                 {"red quadrant", 0.18, -1.24, Red}});
}

TEST_F(TurningDesktop, AfterThreeHundredSixtySecondsItIsUprightAgain)
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(TurnFor(360));
    EXPECT_NEAR(saver->RotationAngle(), 0.01f, 1e-3);  // a whole turn on: the angle stays within one turn
    const std::vector<Rgb> shown = window.ReadShown();
    ExpectShown(window, shown,
                {{"top left", -1.0, 0.75, Red},
                 {"top right", 1.0, 0.75, Green},
                 {"bottom left", -1.0, -0.75, Blue},
                 {"bottom right", 1.0, -0.75, Yellow},
                 {"top left corner", -1.95, 1.45, Red},
                 {"bottom right corner", 1.95, -1.45, Yellow}});
}

// The picture's corners in the plane z = 0 for captured screens of several
// shapes, each on a view of the same shape: the picture keeps the screen's
// proportions, 3 units high, and so fills that view. Read back through GL's
// feedback mode, which gives the drawn vertices' window positions.
TEST(PictureShape, TheQuadKeepsTheCapturedScreensProportions)
{
    struct Case {
        int screenWidth, screenHeight;  // the captured screen
        int viewWidth, viewHeight;      // a view of its shape that fits the test display
    } cases[] = {
        {1024, 768, 640, 480}, {1280, 720, 640, 360}, {1920, 1200, 640, 400}, {1280, 1024, 640, 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
        GlWindow window(c.viewWidth, c.viewHeight);
        TestClock clock;
        Saver saver(window.View(), QuadrantDesktop(1024, 768), float(c.screenWidth) / float(c.screenHeight),
                    0, nullptr, clock.Ticks());
        clock.SetTick(1000);
        saver.Start();
        saver.DrawFrame();  // turned by 0.01 degrees

        // The same frame again (no time has passed), fed back instead of drawn.
        std::vector<GLfloat> feedback(256);
        glFeedbackBuffer(GLsizei(feedback.size()), GL_2D, feedback.data());
        glRenderMode(GL_FEEDBACK);
        saver.DrawFrame();
        const GLint values = glRenderMode(GL_RENDER);
        ASSERT_GT(values, 0);

        // Every vertex of the polygons it drew, in world units of the plane.
        const double halfHeight = 3.22 * std::tan(25.0 * 3.14159265358979 / 180.0);
        const double halfWidth = halfHeight * c.viewWidth / c.viewHeight;
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        for (GLint i = 0; i < values;) {
            ASSERT_EQ(feedback[size_t(i)], GLfloat(GL_POLYGON_TOKEN));
            const int count = int(feedback[size_t(i) + 1]);
            for (int v = 0; v < count; ++v) {
                const double x =
                    (feedback[size_t(i) + 2 + 2 * size_t(v)] / c.viewWidth - 0.5) * 2 * halfWidth;
                const double y =
                    (feedback[size_t(i) + 3 + 2 * size_t(v)] / c.viewHeight - 0.5) * 2 * halfHeight;
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
            i += 2 + 2 * count;
        }
        const double expectedHalfWidth = 1.5 * c.screenWidth / c.screenHeight;
        EXPECT_NEAR(left, -expectedHalfWidth, 0.01);
        EXPECT_NEAR(right, expectedHalfWidth, 0.01);
        EXPECT_NEAR(bottom, -1.5, 0.01);
        EXPECT_NEAR(top, 1.5, 0.01);
    }
}

// At rest the picture is as large as the view shows it whole, in its own
// proportions, for desktops of several shapes run in modes of other shapes:
// a desktop wider than the mode fills the width, with black above and
// below; one no wider fills the height, as one of the mode's own shape
// does. Read back at 0 degrees just inside the picture's corners and just
// outside its edges where the view leaves room.
TEST(PictureShape, AtRestTheWholePictureShowsInEveryMode)
{
    struct Case {
        const char* name;
        int desktopWidth, desktopHeight;
        int viewWidth, viewHeight;  // a view of the mode's shape
    } cases[] = {{"16:9 in 4:3", 1920, 1080, 640, 480},
                 {"4:3 in 16:9", 1024, 768, 640, 360},
                 {"5:4 in 16:9", 1280, 1024, 640, 360},
                 {"16:9 in 16:9", 1280, 720, 640, 360}};
    // The picture spans 3 of the view's 3.003 in the direction it fills.
    const double share = 3.0 / (2 * 3.22 * std::tan(25.0 * 3.14159265358979 / 180.0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlWindow window(c.viewWidth, c.viewHeight);
        const double desktopAspect = double(c.desktopWidth) / c.desktopHeight;
        TestClock clock;
        Saver saver(window.View(), QuadrantDesktop(c.desktopWidth, c.desktopHeight), float(desktopAspect), 0,
                    nullptr, clock.Ticks());
        saver.Start();
        ASSERT_NE(saver.Picture(), nullptr);
        saver.DrawFrameAt(0);
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        const std::vector<Rgb> shown = window.ReadShown();

        const bool wider = desktopAspect > double(c.viewWidth) / c.viewHeight;
        const double width = wider ? c.viewWidth * share : c.viewHeight * share * desktopAspect;
        const double height = wider ? width / desktopAspect : c.viewHeight * share;
        const int left = int(std::lround((c.viewWidth - width) / 2)), right = int(std::lround(left + width));
        const int top = int(std::lround((c.viewHeight - height) / 2)),
                  bottom = int(std::lround(top + height));
        const int in = 3;  // pixels from an edge
        struct Point {
            const char* where;
            int x, y;
            Rgb colour;
        };
        std::vector<Point> points = {{"top left corner", left + in, top + in, Red},
                                     {"top right corner", right - 1 - in, top + in, Green},
                                     {"bottom left corner", left + in, bottom - 1 - in, Blue},
                                     {"bottom right corner", right - 1 - in, bottom - 1 - in, Yellow}};
        if (top > in) {
            for (int x : {left + in, c.viewWidth / 2, right - 1 - in}) {
                points.push_back({"above the picture", x, top - 1 - in, Black});
                points.push_back({"below the picture", x, bottom + in, Black});
            }
        }
        if (left > in) {
            for (int y : {top + in, c.viewHeight / 2, bottom - 1 - in}) {
                points.push_back({"left of the picture", left - 1 - in, y, Black});
                points.push_back({"right of the picture", right + in, y, Black});
            }
        }
        for (const Point& p : points) {
            const Rgb seen = window.At(shown, p.x, p.y);
            EXPECT_TRUE(Near(seen, p.colour)) << p.where << " (" << p.x << ", " << p.y << "): " << Show(seen)
                                              << " instead of " << Show(p.colour);
        }

        // No wider than the view: the frame of a picture 3 units high, to
        // the pixel, drawn here by hand with the Saver's texture.
        if (wider) continue;
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        gluLookAt(0, 0, 3.22, 0, 0, 0, 0, 1, 0);
        saver.Picture()->Bind();
        glColor4f(1, 1, 1, 1);
        glRotatef(0, 0, 0, 1);
        const float halfWidth = 1.5f * float(desktopAspect);
        const float s = saver.Picture()->Right(), t = saver.Picture()->Bottom();
        glBegin(GL_QUADS);
        glTexCoord2f(0, t);
        glVertex3f(-halfWidth, -1.5f, 0);
        glTexCoord2f(s, t);
        glVertex3f(halfWidth, -1.5f, 0);
        glTexCoord2f(s, 0);
        glVertex3f(halfWidth, 1.5f, 0);
        glTexCoord2f(0, 0);
        glVertex3f(-halfWidth, 1.5f, 0);
        glEnd();
        window.View().Swap();
        const std::vector<Rgb> byHand = window.ReadShown();
        int differing = 0;
        for (std::size_t i = 0; i < shown.size(); ++i)
            differing += shown[i].r != byHand[i].r || shown[i].g != byHand[i].g || shown[i].b != byHand[i].b;
        EXPECT_EQ(differing, 0) << "pixels differ from the picture 3 units high";
    }
}

TEST_F(TurningDesktop, DestroyingTheSaverDeletesItsTexture)
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    const GLuint name = saver->Picture()->Name();
    ASSERT_TRUE(glIsTexture(name));
    saver.reset();
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
