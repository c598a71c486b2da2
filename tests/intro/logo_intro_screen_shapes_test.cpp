// The intro on screens of several shapes, each played up to the finished
// logo: a narrow (portrait) screen sees the scene through wider angles, just
// enough for the whole logo, in its own proportions; a screen that shows
// the whole logo as it is keeps the camera as it was; the view's own
// projection, which the turning desktop draws with, stays as it is on all.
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
#include <string>
#include <vector>

namespace {

// The matrix that `make` leaves in `mode`, made on top of the current one
// and taken off again.
template <typename Make>
Matrix MatrixOf(GLenum mode, GLenum which, Make make)
{
    glMatrixMode(mode);
    glPushMatrix();
    glLoadIdentity();
    make();
    const Matrix m = CurrentMatrix(which);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    return m;
}

// The rectangle of a shown frame's lit pixels; empty (right < left) when
// none is.
struct LitBox {
    int left, top, right, bottom;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

LitBox LitPixels(const GlWindow& w, const std::vector<Rgb>& frame)
{
    LitBox box{w.Width(), w.Height(), -1, -1};
    for (int y = 0; y < w.Height(); ++y)
        for (int x = 0; x < w.Width(); ++x) {
            const Rgb c = w.At(frame, x, y);
            if (c.r + c.g + c.b < 96) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

TEST(IntroOnScreenShapes, TheWholeLogoShowsAndTheViewsProjectionStays)
{
    const std::string archive = PictureArchive({{"logo1.bmp", AssetPicture("logo1.jpg")},
                                                {"smoke.bmp", AssetPicture("smoke.jpg")},
                                                {"shine.bmp", AssetPicture("shine.jpg")}});
    struct Case {
        int width, height;
        bool narrow;  // too narrow for the whole logo through the view's own angles
    } cases[] = {{1080, 1920, true}, {333, 777, true},   {800, 1280, true},
                 {864, 1080, false}, {1024, 768, false}, {1024, 576, false}};
    std::vector<double> boxShapes;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        GlWindow window(c.width, c.height);
        FreshFolder folder("intro_screen_shapes_test.dir");
        WriteWholeFile("logo.dat", archive);
        TestClock clock;
        IntroState intro(clock.Ticks(), clock.Seed());
        LogoIntroStart(intro, &window.View());

        // Frames 300 ms apart up to 6.7 s: the reveal is over, the shafts,
        // the bar and every particle have faded, the logo has not yet.
        std::uint32_t tick = 5000;
        while (intro.introTime < 5.6f) {
            clock.SetTick(tick += 300);
            ASSERT_TRUE(LogoIntroFrame(intro));
        }
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        ASSERT_EQ(intro.lastFrame.sweepX, 0.5f);
        ASSERT_EQ(intro.lastFrame.fade, 0.0f);
        ASSERT_EQ(intro.logoAlpha, 1.0f);

        // The view's own projection, as its resize made it.
        const Matrix ownProjection = MatrixOf(GL_PROJECTION, GL_PROJECTION_MATRIX, [&] {
            gluPerspective(50, float(c.width) / float(c.height), 0.1, 100);
        });
        EXPECT_EQ(CurrentMatrix(GL_PROJECTION_MATRIX), ownProjection);
        // A screen that shows the whole logo: the camera alone, as ever.
        const Matrix camera =
            MatrixOf(GL_MODELVIEW, GL_MODELVIEW_MATRIX, [] { gluLookAt(0, -0.2, 1.5, 0, 0, 0, 0, 1, 0); });
        EXPECT_EQ(CurrentMatrix(GL_MODELVIEW_MATRIX) == camera, !c.narrow)
            << (c.narrow ? "seen through the view's own angles" : "the camera is not as it was");

        // The logo's lit columns lie inside the screen, a fiftieth of its
        // width away from either side at least; on a narrow screen it is
        // seen no smaller than needed, over three quarters of the width.
        const LitBox lit = LitPixels(window, window.ReadShown());
        ASSERT_GE(lit.right, lit.left) << "nothing lit";
        const int margin = c.width / 50;
        EXPECT_GE(lit.left, margin) << "the logo is cut on the left";
        EXPECT_LE(lit.right, c.width - 1 - margin) << "the logo is cut on the right";
        if (c.narrow) {
            EXPECT_GT(lit.Width(), c.width * 3 / 4);
        }
        boxShapes.push_back(double(lit.Width()) / lit.Height());
    }
    // On every screen the logo keeps its proportions.
    const auto [least, most] = std::minmax_element(boxShapes.begin(), boxShapes.end());
    EXPECT_LT(*most / *least, 1.05) << "the lit logo's width over its height from " << *least << " to "
                                    << *most;
}

}  // namespace
