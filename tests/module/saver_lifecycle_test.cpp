// The Saver's life without frames: destroyed before Start (the run ended
// during the intro) with its quadric and data file; started, when it makes
// the desktop's texture and lets go of the picture; and without a picture,
// for a module that does not show the desktop.
#include "module/saver.h"

#include "framework/bitmap.h"

#include "tests/support/gl_window.h"
#include "tests/support/picture_archive.h"
#include "tests/support/test_clock.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

TEST(SaverLifecycle, DestroyedBeforeStartReleasesQuadricAndDataFile)
{
    const std::string logo = AssetPicture("logo1.jpg");
    FreshFolder folder("saver_lifecycle_test.dir");
    WriteWholeFile("Orvanel.dat", PictureArchive({{"logo1.bmp", logo}}));
    GlWindow window(160, 120);
    const TestClock clock;

    for (bool withDataFile : {false, true}) {
        auto saver = std::make_unique<Saver>(
            window.View(), std::make_unique<TBitmap>(), 4.0f / 3.0f, 0,
            withDataFile ? std::make_unique<DatFile>("Orvanel.dat") : nullptr, clock.Ticks());
        ASSERT_TRUE(saver->Quadric());
        EXPECT_EQ(saver->DataFile() != nullptr, withDataFile);
        saver.reset();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << withDataFile;
    }
}

TEST(SaverLifecycle, StartMakesTheTextureAndLetsGoOfThePicture)
{
    GlWindow window(160, 120);
    auto desk = std::make_unique<TBitmap>();
    desk->SetPixelFormat(pf32bit);
    desk->SetSize(1280, 720);
    const TestClock clock;

    auto saver =
        std::make_unique<Saver>(window.View(), std::move(desk), 16.0f / 9.0f, 0, nullptr, clock.Ticks());
    ASSERT_NE(saver->Desktop(), nullptr);
    saver->Start();
    EXPECT_EQ(saver->Desktop(), nullptr) << "the picture is held twice";
    ASSERT_NE(saver->Picture(), nullptr);
    EXPECT_EQ(saver->Picture()->Plan().pictureWidth, 1280);
    EXPECT_EQ(saver->Picture()->Plan().pictureHeight, 720);
    const GLuint name = saver->Picture()->Name();
    EXPECT_TRUE(glIsTexture(name));
    saver.reset();
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A module that does not use the desktop gets no picture: its Saver starts
// and draws black.
TEST(SaverLifecycle, WithoutAPictureItDrawsBlack)
{
    GlWindow window(160, 120);
    // Grey on the screen first, which the frame must replace.
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.View().Swap();
    glClearColor(0, 0, 0, 0);
    const TestClock clock;
    Saver saver(window.View(), nullptr, 4.0f / 3.0f, 0, nullptr, clock.Ticks());
    saver.Start();
    EXPECT_EQ(saver.Picture(), nullptr);
    saver.DrawFrame();
    const std::vector<Rgb> shown = window.ReadShown();
    const Rgb centre = window.At(shown, 80, 60);
    EXPECT_EQ(centre.r + centre.g + centre.b, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
