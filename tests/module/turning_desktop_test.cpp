// The turning desktop on a 4:3 view, with a desktop picture whose four
// quadrants (of its top 768 rows) have distinct colours and whose lower 256
// rows are magenta. The animation's state is process-wide, so the tests run
// in order on one Saver and go on from where the one before stopped.
#include "framework/bitmap.h"
#include "module/saver.h"
#include "module/saver_state.h"

#include "gl_window.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr Rgb Red{220, 0, 0}, Green{0, 220, 0}, Blue{0, 0, 220}, Yellow{220, 220, 0};
constexpr Rgb Magenta{255, 0, 255}, Black{0, 0, 0};

void PaintDesktop(TBitmap& desk)
{
    desk.SetPixelFormat(pf24bit);
    desk.SetSize(1024, 1024);
    for (int y = 0; y < 1024; ++y) {
        std::uint8_t* row = desk.ScanLine(y);
        for (int x = 0; x < 1024; ++x) {
            Rgb c = Magenta;
            if (y < 768)
                c = y < 384 ? (x < 512 ? Red : Green) : (x < 512 ? Blue : Yellow);
            row[3 * x] = c.b;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.r;
        }
    }
}

bool Near(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

std::string Show(Rgb c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

struct Scene {
    GLWindow window{640, 480};
    TBitmap desk;
    std::unique_ptr<Saver> saver = std::make_unique<Saver>();
    std::uint32_t tick = 50000;
    Scene()
    {
        PaintDesktop(desk);
        saver->deskBitmap = &desk;
        saver->glView = &window.View();
        saver->quadric = gluNewQuadric();
    }
};

Scene& TheScene()
{
    static Scene* scene = new Scene;
    return *scene;
}

// The colour shown at a point of the plane z = 0 (world units; the view is
// 2 x 1.5015 x 4/3 wide and 2 x 1.5015 high there).
Rgb ShownAt(const std::vector<Rgb>& frame, double wx, double wy)
{
    const GLWindow& w = TheScene().window;
    const double halfHeight = 3.22 * std::tan(25.0 * 3.14159265358979 / 180.0);
    const double halfWidth = halfHeight * w.Width() / w.Height();
    const int x = int((wx / halfWidth * 0.5 + 0.5) * w.Width());
    const int y = int((0.5 - wy / halfHeight * 0.5) * w.Height());
    return w.At(frame, x, y);
}

void Frame(std::uint32_t tick)
{
    SetTestTick(tick);
    TheScene().saver->DrawFrame();
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

struct Probe {
    const char* where;
    double x, y;
    Rgb colour;
};

void ExpectShown(const std::vector<Rgb>& frame, std::initializer_list<Probe> probes)
{
    for (const Probe& p : probes) {
        const Rgb c = ShownAt(frame, p.x, p.y);
        EXPECT_TRUE(Near(c, p.colour)) << p.where << ": " << Show(c) << " instead of " << Show(p.colour);
    }
}

TEST(TurningDesktop, TheFirstFrameShowsTheDesktopUprightAndWhole)
{
    Scene& s = TheScene();
    s.saver->Start();
    ASSERT_EQ(s.saver->textures.size(), 1u);
    Frame(s.tick);
    EXPECT_FLOAT_EQ(rotationAngle, 0.01f);
    EXPECT_EQ(lastFrameTick, s.tick);

    const std::vector<Rgb> shown = s.window.ReadShown();
    ExpectShown(shown, {{"top left", -1.0, 0.75, Red},
                        {"top right", 1.0, 0.75, Green},
                        {"bottom left", -1.0, -0.75, Blue},
                        {"bottom right", 1.0, -0.75, Yellow}});
    // The desktop covers the whole view, to within a pixel at its edges,
    // and the band below it never shows.
    const GLWindow& w = s.window;
    int uncovered = 0, band = 0;
    for (int y = 1; y < w.Height() - 1; ++y)
        for (int x = 1; x < w.Width() - 1; ++x) {
            const Rgb c = w.At(shown, x, y);
            uncovered += Near(c, Black);
            band += Near(c, Magenta);
        }
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(band, 0);
}

TEST(TurningDesktop, AfterNinetySecondsItIsTurnedAQuarterCounterClockwise)
{
    Scene& s = TheScene();
    for (int second = 0; second < 90; ++second)
        Frame(s.tick += 1000);
    EXPECT_NEAR(rotationAngle, 90.01f, 1e-3);
    // Turned a quarter left, the top-left quadrant lies at the bottom left;
    // the turned picture is 3 units wide, and the view's sides are black.
    const std::vector<Rgb> shown = s.window.ReadShown();
    ExpectShown(shown, {{"red quadrant", -0.75, -1.0, Red},
                        {"green quadrant", -0.75, 1.0, Green},
                        {"blue quadrant", 0.75, -1.0, Blue},
                        {"yellow quadrant", 0.75, 1.0, Yellow},
                        {"left of the picture", -1.8, 0.0, Black},
                        {"right of the picture", 1.8, 0.0, Black}});
}

TEST(TurningDesktop, AnEighthTurnLeavesTheCornersBlack)
{
    Scene& s = TheScene();
    for (int second = 0; second < 45; ++second)
        Frame(s.tick += 1000);
    const std::vector<Rgb> shown = s.window.ReadShown();
    ExpectShown(shown, {{"top left corner", -1.95, 1.45, Black},
                        {"top right corner", 1.95, 1.45, Black},
                        {"bottom left corner", -1.95, -1.45, Black},
                        {"bottom right corner", 1.95, -1.45, Black},
                        // 135 degrees: the red quadrant's centre (-1, 0.75)
                        // lies at (0.18, -1.24).
                        {"red quadrant", 0.18, -1.24, Red}});
}

TEST(TurningDesktop, AfterThreeHundredSixtySecondsItIsUprightAgain)
{
    Scene& s = TheScene();
    for (int second = 0; second < 225; ++second)
        Frame(s.tick += 1000);
    EXPECT_NEAR(rotationAngle, 0.01f, 1e-3);  // a whole turn on: the angle stays within one turn
    const std::vector<Rgb> shown = s.window.ReadShown();
    ExpectShown(shown, {{"top left", -1.0, 0.75, Red},
                        {"top right", 1.0, 0.75, Green},
                        {"bottom left", -1.0, -0.75, Blue},
                        {"bottom right", 1.0, -0.75, Yellow},
                        {"top left corner", -1.95, 1.45, Red},
                        {"bottom right corner", 1.95, -1.45, Yellow}});
}

TEST(TurningDesktop, DestroyingTheSaverDeletesItsTexture)
{
    Scene& s = TheScene();
    const GLuint name = s.saver->textures.front()->glName;
    ASSERT_TRUE(glIsTexture(name));
    s.saver.reset();
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
