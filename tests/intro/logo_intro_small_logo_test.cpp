// Particles are born only where the logo under the edge is bright. With a
// 64 x 32 logo whose lower half is white, the heights of the logo's lower
// half (y from -0.2 to 0) give living particles; heights below the logo,
// whose clamped row lies outside so small a picture, never do.
#include "intro/intro_state.h"
#include "intro/logo_intro.h"

#include "tests/support/gl_window.h"
#include "tests/support/picture_archive.h"
#include "tests/support/test_clock.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

TEST(IntroSmallLogo, OnlyTheBrightHalfGivesLife)
{
    const std::string logo = AssetPicture("small_logo_bottom_white.jpg");
    const std::string smoke = AssetPicture("smoke.jpg");
    const std::string shine = AssetPicture("shine.jpg");
    GlWindow window(320, 240);
    FreshFolder folder("intro_small_logo_test.dir");
    WriteWholeFile("logo.dat",
                   PictureArchive({{"logo1.bmp", logo}, {"smoke.bmp", smoke}, {"shine.bmp", shine}}));
    TestClock clock;
    IntroState s(clock.Ticks(), clock.Seed());
    LogoIntroStart(s, &window.View());

    // The first frame moves particles by at most 0.008; later frames share
    // its tick and move nothing, so every spawn is tried many times.
    clock.SetTick(7000);
    int born = 0, bornBelowZero = 0;
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_TRUE(LogoIntroFrame(s));
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        for (std::size_t i = 0; i < s.sparks.size(); ++i) {
            if (s.sparks[i].life < 0.9f || s.sparks[i].position.x > 1.0f) continue;  // not born at the edge
            ++born;
            const float y = s.sparks[i].position.y;
            EXPECT_GT(y, -0.2f - 0.01f) << "spark " << i << " lives below the logo";
            EXPECT_LT(y, 0.0f + 0.04f) << "spark " << i << " lives in the dark half";
            if (y < 0.0f) ++bornBelowZero;
        }
    }
    EXPECT_GT(born, 0);
    EXPECT_GT(bornBelowZero, 0);
}

}  // namespace
