// A wallpaper of four coloured quadrants laid out on monitors as Windows
// lays it out: for each position, where the whole picture lands (worked out
// by hand from Microsoft's description of the position), every pixel of
// the monitor read back against it, with the picture decoded only where it
// shows; and the registry's style values read as positions.
#include "content/wallpaper_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kBackground = 0x102030;
constexpr std::uint32_t kQuadrants[4] = {0xE02828, 0x28C83C, 0x283CE0, 0xE6D228};

// The colour of the quadrant of a width x height picture that holds pixel
// (x, y).
std::uint32_t QuadrantAt(std::int64_t x, std::int64_t y, int width, int height)
{
    return kQuadrants[(2 * y >= height ? 2 : 0) + (2 * x >= width ? 1 : 0)];
}

// The cut's shown area decoded as an imaging component scales a picture:
// each pixel from the source pixel under its centre.
std::vector<std::uint32_t> Decode(int width, int height, const WallpaperCut& cut)
{
    std::vector<std::uint32_t> pixels;
    for (int y = cut.shown.top; y < cut.shown.bottom; ++y)
        for (int x = cut.shown.left; x < cut.shown.right; ++x)
            pixels.push_back(
                QuadrantAt(cut.part.left + (2 * std::int64_t(x) + 1) * cut.part.Width() / (2 * cut.width),
                           cut.part.top + (2 * std::int64_t(y) + 1) * cut.part.Height() / (2 * cut.height),
                           width, height));
    return pixels;
}

// The picture's pixel under a monitor pixel's centre along one axis: the
// picture of `side` pixels placed at `start` with `size` pixels, or tiled
// from there; -1 where the picture is not.
std::int64_t PictureAt(int at, double start, double size, int side, bool tiled)
{
    double share = (at + 0.5 - start) / size;
    if (tiled) share -= std::floor(share);
    return share >= 0 && share < 1 ? std::int64_t(share * side) : -1;
}

// How far a monitor pixel's centre lies from the nearest line where the
// expected colour changes along one axis: the whole picture's edges and
// its quadrants' edge, or every tile's.
double FromChange(int at, double start, double size, int side, bool tiled)
{
    double centre = at + 0.5 - start;
    if (tiled) centre -= size * std::floor(centre / size);
    double nearest = 1e9;
    for (double line : {0.0, double((side + 1) / 2) / side * size, size})
        nearest = std::min(nearest, std::abs(centre - line));
    return nearest;
}

TEST(WallpaperLayout, EveryPositionLandsWhereWindowsPutsIt)
{
    const PixelArea primary{0, 0, 1024, 768}, right{1024, 0, 1824, 600}, left{-800, 168, 0, 768};
    const PixelArea both{0, 0, 1824, 768}, all{-800, 0, 1824, 768};
    struct Case {
        const char* what;
        int width, height;
        WallpaperPosition position;
        PixelArea monitor, virtualScreen;
        // The whole picture on the monitor: its corner and size (for a
        // tile, the first tile's).
        double left, top, placedWidth, placedHeight;
    } cases[] = {
        {"centre, smaller", 200, 100, WallpaperPosition::center, primary, primary, 412, 334, 200, 100},
        {"centre, larger and cut off", 2000, 1000, WallpaperPosition::center, primary, primary, -488, -116,
         2000, 1000},
        {"centre on another monitor", 200, 100, WallpaperPosition::center, right, both, 300, 250, 200, 100},
        {"centre, an odd difference", 201, 101, WallpaperPosition::center, primary, primary, 411, 333, 201,
         101},
        {"tile on the primary monitor", 300, 200, WallpaperPosition::tile, primary, primary, 0, 0, 300, 200},
        {"tile right of the primary, the grid running on", 300, 200, WallpaperPosition::tile, right, both,
         -124, 0, 300, 200},
        {"tile left of and below the primary's top", 300, 200, WallpaperPosition::tile, left, all, -100, -168,
         300, 200},
        {"tile larger than the monitor", 3000, 2000, WallpaperPosition::tile, right, both, -1024, 0, 3000,
         2000},
        {"stretch", 200, 100, WallpaperPosition::stretch, primary, primary, 0, 0, 1024, 768},
        {"stretch, larger", 4000, 500, WallpaperPosition::stretch, right, both, 0, 0, 800, 600},
        {"fit, wider than the monitor", 200, 100, WallpaperPosition::fit, primary, primary, 0, 128, 1024,
         512},
        {"fit, taller than the monitor", 100, 200, WallpaperPosition::fit, primary, primary, 320, 0, 384,
         768},
        {"fit, larger", 4000, 1000, WallpaperPosition::fit, right, both, 0, 200, 800, 200},
        {"fill, wider than the monitor", 200, 100, WallpaperPosition::fill, primary, primary, -256, 0, 1536,
         768},
        {"fill, taller than the monitor", 100, 200, WallpaperPosition::fill, primary, primary, 0, -640, 1024,
         2048},
        {"fill, larger", 4000, 1000, WallpaperPosition::fill, right, both, -800, 0, 2400, 600},
        {"fill, one pixel", 1, 1, WallpaperPosition::fill, primary, primary, 0, -128, 1024, 1024},
        {"span, the primary's share", 400, 100, WallpaperPosition::span, primary, both, -624, 0, 3072, 768},
        {"span, the right monitor's share", 400, 100, WallpaperPosition::span, right, both, -1648, 0, 3072,
         768},
        {"span, taller than the screens", 100, 100, WallpaperPosition::span, right, both, -1024, -528, 1824,
         1824},
        {"span, a monitor left of the primary", 2624, 768, WallpaperPosition::span, left, all, 0, -168, 2624,
         768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WallpaperCut cut = CutForMonitor(c.width, c.height, c.position, c.monitor, c.virtualScreen);
        const int width = c.monitor.Width(), height = c.monitor.Height();
        // The part lies in the picture, and no more of it is decoded than
        // the monitor shows (but for a tile crossing the picture's edge).
        EXPECT_GE(cut.part.left, 0);
        EXPECT_GE(cut.part.top, 0);
        EXPECT_LE(cut.part.right, c.width);
        EXPECT_LE(cut.part.bottom, c.height);
        EXPECT_GE(cut.shown.left, 0);
        EXPECT_GE(cut.shown.top, 0);
        EXPECT_LE(cut.shown.right, cut.width);
        EXPECT_LE(cut.shown.bottom, cut.height);
        if (!cut.tiled || c.width >= width) {
            EXPECT_LE(cut.shown.Width(), width);
        }
        if (!cut.tiled || c.height >= height) {
            EXPECT_LE(cut.shown.Height(), height);
        }
        EXPECT_EQ(cut.tiled, c.position == WallpaperPosition::tile);

        std::vector<std::uint32_t> rows(std::size_t(width) * std::size_t(height));
        const PictureRows monitor{reinterpret_cast<std::uint8_t*>(rows.data()), width, height, width * 4};
        FillRows(monitor, kBackground);
        const std::vector<std::uint32_t> decoded = Decode(c.width, c.height, cut);
        ASSERT_EQ(decoded.size(), std::size_t(cut.shown.Width()) * std::size_t(cut.shown.Height()));
        LayCut(monitor, decoded.data(), cut);

        // Every pixel more than two pixels away from a change of colour
        // shows what lies under it.
        const double margin = 2.5;
        int wrong = 0, checked = 0;
        std::string first;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (FromChange(x, c.left, c.placedWidth, c.width, cut.tiled) < margin ||
                    FromChange(y, c.top, c.placedHeight, c.height, cut.tiled) < margin)
                    continue;
                const std::int64_t u = PictureAt(x, c.left, c.placedWidth, c.width, cut.tiled);
                const std::int64_t v = PictureAt(y, c.top, c.placedHeight, c.height, cut.tiled);
                const std::uint32_t want =
                    u >= 0 && v >= 0 ? QuadrantAt(u, v, c.width, c.height) : kBackground;
                ++checked;
                if (rows[std::size_t(y) * std::size_t(width) + std::size_t(x)] != want && wrong++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        EXPECT_GT(checked, width * height / 2);
        EXPECT_EQ(wrong, 0) << "first at " << first;
    }
}

TEST(WallpaperLayout, TheRegistrysStylesAreThePositionsMicrosoftNames)
{
    struct Case {
        int style, tile;
        WallpaperPosition position;
    } cases[] = {
        {0, 0, WallpaperPosition::center},  {0, 1, WallpaperPosition::tile},
        {2, 0, WallpaperPosition::stretch}, {6, 0, WallpaperPosition::fit},
        {10, 0, WallpaperPosition::fill},   {22, 0, WallpaperPosition::span},
        {10, 1, WallpaperPosition::fill},   {0, 7, WallpaperPosition::center},
        {1, 0, WallpaperPosition::center},  {-3, 1, WallpaperPosition::center},
        {99, 0, WallpaperPosition::center},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionOfStyle(c.style, c.tile), c.position) << c.style << " " << c.tile;
    for (int number = 0; number <= 5; ++number) EXPECT_EQ(int(PositionOfNumber(number)), number);
    EXPECT_EQ(PositionOfNumber(6), WallpaperPosition::center);
    EXPECT_EQ(PositionOfNumber(-1), WallpaperPosition::center);
}

// Pictures of any size up to the largest side, on monitors of any size,
// are cut within the picture and decoded no larger than the monitor.
TEST(WallpaperLayout, ExtremeSizesStayWithinThePictureAndTheMonitor)
{
    const int sides[] = {1, 2, 3, 1000, kLargestPictureSide};
    const PixelArea monitors[] = {{0, 0, 1, 1}, {0, 0, 3840, 2160}, {-7680, -4320, -3840, -2160}};
    const PixelArea virtualScreen{-7680, -4320, 3840, 2160};
    for (int width : sides)
        for (int height : sides)
            for (const PixelArea& monitor : monitors)
                for (int position = 0; position <= 5; ++position) {
                    const WallpaperCut cut =
                        CutForMonitor(width, height, WallpaperPosition(position), monitor, virtualScreen);
                    const std::string what = std::to_string(width) + " x " + std::to_string(height) +
                                             " at position " + std::to_string(position) + " on a monitor " +
                                             std::to_string(monitor.Width());
                    ASSERT_TRUE(cut.part.left >= 0 && cut.part.left < cut.part.right &&
                                cut.part.right <= width)
                        << what;
                    ASSERT_TRUE(cut.part.top >= 0 && cut.part.top < cut.part.bottom &&
                                cut.part.bottom <= height)
                        << what;
                    ASSERT_TRUE(cut.shown.left >= 0 && cut.shown.left < cut.shown.right &&
                                cut.shown.right <= cut.width)
                        << what;
                    ASSERT_TRUE(cut.shown.top >= 0 && cut.shown.top < cut.shown.bottom &&
                                cut.shown.bottom <= cut.height)
                        << what;
                    if (!cut.tiled) {
                        EXPECT_LE(cut.shown.Width(), monitor.Width()) << what;
                        EXPECT_LE(cut.shown.Height(), monitor.Height()) << what;
                    }
                }
}

}  // namespace
