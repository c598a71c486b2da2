// The particles' logo test: which logo pixel lies under the edge at a given
// height, the brightness threshold, and the clamp for logos of other sizes.
#include "intro/logo_probe.h"

#include "framework/bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// A 24-bit picture of one colour with rows [rowFrom, rowTo) in another.
void Paint(TBitmap& bitmap, int width, int height, Rgb ground, int rowFrom, int rowTo, Rgb band)
{
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        const Rgb c = (y >= rowFrom && y < rowTo) ? band : ground;
        std::uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = c.b;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.r;
        }
    }
}

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

struct ProbeCase {
    const char* what;
    int width, height;
    Rgb ground;
    int rowFrom, rowTo;
    Rgb band;
    float edge, y;
    bool bright;
};

const ProbeCase probeCases[] = {
    {"white logo", 512, 256, White, 0, 0, White, 0.0f, 0.0f, true},
    {"black logo", 512, 256, Black, 0, 0, Black, 0.0f, 0.0f, false},
    // Row 0 is the top (y = 0.2); heights above and below the logo clamp.
    {"top row, above the logo", 512, 256, Black, 0, 1, White, 0.0f, 0.3f, true},
    {"top row, centre", 512, 256, Black, 0, 1, White, 0.0f, 0.0f, false},
    {"bottom row, below the logo", 512, 256, Black, 255, 256, White, 0.0f, -0.3f, true},
    {"band at rows 0..9, y 0.19 reads row 6", 512, 256, Black, 0, 10, White, 0.0f, 0.19f, true},
    {"band at rows 0..9, y 0.15 reads row 32", 512, 256, Black, 0, 10, White, 0.0f, 0.15f, false},
    // The edge's column: E = 0.5 gives column 512, clamped to 511.
    {"right edge clamps onto the logo", 512, 256, White, 0, 0, White, 0.5f, 0.0f, true},
    {"left edge", 512, 256, White, 0, 0, White, -0.5f, 0.0f, true},
    // Brightness: the colour vector must be longer than 0.2.
    // 51 / 255 is 0.2, which as a float is a hair above it.
    {"red 50 is not bright", 512, 256, Rgb{50, 0, 0}, 0, 0, Black, 0.0f, 0.0f, false},
    {"red 51 is bright", 512, 256, Rgb{51, 0, 0}, 0, 0, Black, 0.0f, 0.0f, true},
    {"green 50 is not bright", 512, 256, Rgb{0, 50, 0}, 0, 0, Black, 0.0f, 0.0f, false},
    {"grey 30 is bright", 512, 256, Rgb{30, 30, 30}, 0, 0, Black, 0.0f, 0.0f, true},
    {"blue 51 is bright", 512, 256, Rgb{0, 0, 51}, 0, 0, Black, 0.0f, 0.0f, true},
    // A smaller logo: positions clamped outside it are not bright.
    {"small logo, centre", 64, 32, White, 0, 0, White, 0.0f, 0.0f, true},
    {"small logo, below it", 64, 32, White, 0, 0, White, 0.0f, -0.3f, false},
    {"small logo, above it clamps to row 0", 64, 32, White, 0, 0, White, 0.0f, 0.3f, true},
    {"small logo, edge past its last column", 64, 32, White, 0, 0, White, 0.5f, 0.0f, false},
    {"small logo, its last column", 64, 32, White, 0, 0, White, 0.49f, 0.0f, true},
    {"one-pixel logo, anywhere reads its pixel", 1, 1, White, 0, 0, White, 0.3f, -0.3f, true},
    {"larger logo reads inside the clamp", 1024, 512, Black, 255, 256, White, 0.0f, -0.3f, true},
};

TEST(LogoProbe, ReadsThePixelUnderTheEdge)
{
    for (const ProbeCase& c : probeCases) {
        TBitmap logo;
        Paint(logo, c.width, c.height, c.ground, c.rowFrom, c.rowTo, c.band);
        EXPECT_EQ(LogoIsBrightAt(logo, c.edge, c.y), c.bright) << c.what;
    }
}

}  // namespace
