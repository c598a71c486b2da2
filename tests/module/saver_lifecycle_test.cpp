// The Saver's life without frames: destroyed before Start (the run ended
// during the intro) with its quadric and data file, and destroyed after
// Start before its texture was ever bound.
#include "module/saver.h"

#include "framework/bitmap.h"

#include "tests/support/gl_window.h"
#include "tests/support/picture_archive.h"
#include "tests/support/test_ticks.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

TEST(SaverLifecycle, DestroyedBeforeStartReleasesQuadricAndDataFile)
{
    const std::string logo = AssetPicture("logo1.jpg");
    FreshFolder folder("saver_lifecycle_test.dir");
    WriteWholeFile("Orvanel.dat", PictureArchive({{"logo1.bmp", logo}}));
    GlWindow window(160, 120);
    TBitmap desk;

    for (bool withDataFile : {false, true}) {
        auto saver = std::make_unique<Saver>(
            window.View(), desk, 4.0f / 3.0f, 0,
            withDataFile ? std::make_unique<DatFile>("Orvanel.dat") : nullptr, TestTicks);
        ASSERT_TRUE(saver->Quadric());
        EXPECT_EQ(saver->DataFile() != nullptr, withDataFile);
        saver.reset();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << withDataFile;
    }
}

TEST(SaverLifecycle, StartCopiesTheDesktopWithoutTouchingGL)
{
    GlWindow window(160, 120);
    TBitmap desk;
    desk.SetPixelFormat(pf24bit);
    desk.SetSize(1024, 1024);
    desk.ScanLine(0)[2] = 7;  // red of the top-left pixel

    auto saver = std::make_unique<Saver>(window.View(), desk, 4.0f / 3.0f, 0, nullptr, TestTicks);
    saver->Start();
    ASSERT_EQ(saver->Textures().size(), 1u);
    const Texture& picture = *saver->Textures().front();
    EXPECT_FALSE(picture.uploaded);
    EXPECT_EQ(picture.rgba.imageWidth, 1024u);
    EXPECT_EQ(picture.rgba.imageHeight, 1024u);
    // Stored bottom row first: the bitmap's top-left pixel starts the last row.
    EXPECT_EQ(picture.rgba.pixels[std::size_t(1023) * 1024 * 4], 7);
    EXPECT_EQ(picture.rgba.pixels[std::size_t(1023) * 1024 * 4 + 3], 255);
    saver.reset();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
