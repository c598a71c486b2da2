// The intro's archive as the build packs it: three colour pictures of the
// sizes and looks that the intro counts on.
#include "content/datfile.h"

#include "framework/bitmap.h"
#include "shared/vector3.h"

#include <gtest/gtest.h>

namespace {

// Brightness of a pixel as the intro's particle test sees it.
double Brightness(const TBitmap& b, int x, int y)
{
    const std::uint32_t c = b.Pixel(x, y);
    const double r = (c & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0, bl = ((c >> 16) & 0xFF) / 255.0;
    return Vector3(float(r), float(g), float(bl)).Length();
}

class LogoDat : public ::testing::Test {
protected:
    DatFile dat{KESTRUNE_LOGO_DAT};
};

TEST_F(LogoDat, HoldsTheThreePicturesInOrder)
{
    ASSERT_EQ(dat.entryNames.Count(), 3);
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {{"logo1.bmp", 512, 256}, {"smoke.bmp", 128, 128}, {"shine.bmp", 128, 128}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(pictures[i].name);
        EXPECT_EQ(dat.entryNames[i], pictures[i].name);
        const TBitmap* b = dat.GetBitmap(pictures[i].name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->PixelFormat(), pf24bit);
        EXPECT_EQ(b->Width(), pictures[i].width);
        EXPECT_EQ(b->Height(), pictures[i].height);
    }
}

TEST_F(LogoDat, LogoIsBrightOnBlackAcrossItsWidth)
{
    const TBitmap& logo = *dat.GetBitmap("logo1.bmp");
    for (auto [x, y] : {std::pair{0, 0}, {511, 0}, {0, 255}, {511, 255}})
        EXPECT_LT(Brightness(logo, x, y), 0.1);
    // Sparks are born where the column under the reveal edge is bright: every
    // stretch of 64 columns holds bright pixels.
    for (int band = 0; band < 8; ++band) {
        int bright = 0;
        for (int x = band * 64; x < band * 64 + 64; ++x)
            for (int y = 0; y < 256; ++y) bright += Brightness(logo, x, y) > 0.8;
        EXPECT_GT(bright, 50) << "columns " << band * 64 << " onwards";
    }
}

TEST_F(LogoDat, SmokeIsAPuffWithDarkEdges)
{
    const TBitmap& smoke = *dat.GetBitmap("smoke.bmp");
    const double centre = Brightness(smoke, 64, 64);
    EXPECT_GT(centre, 0.5);
    for (int i = 0; i < 128; i += 8) {
        EXPECT_LT(Brightness(smoke, i, 0), 0.05);
        EXPECT_LT(Brightness(smoke, 0, i), 0.05);
        EXPECT_LT(Brightness(smoke, i, 127), 0.05);
        EXPECT_LT(Brightness(smoke, 127, i), 0.05);
    }
}

TEST_F(LogoDat, ShineIsBrightestAlongItsMiddleRows)
{
    // The glowing bar samples columns 0.25..0.75 over rows 0.125..0.875.
    const TBitmap& shine = *dat.GetBitmap("shine.bmp");
    for (int x = 32; x <= 96; x += 8) {
        SCOPED_TRACE(x);
        const double middle = Brightness(shine, x, 64);
        EXPECT_GT(middle, 1.2);
        EXPECT_LT(Brightness(shine, x, 16), middle * 0.2);
        EXPECT_LT(Brightness(shine, x, 112), middle * 0.2);
        EXPECT_LT(Brightness(shine, x, 40), middle);
    }
}

}  // namespace
