// The system's own calls behind the wallpaper's entries of the table: the
// thread's desktop named, and picture files of every format Windows shows
// as a wallpaper decoded by its imaging component (a 64 x 48 picture of
// four quadrants, beside this test's source), in part and scaled; a
// damaged or missing file gives nothing, and a header's size is what the
// file claims, however large.
#include "shared/system_calls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::wstring Picture(const char* name)
{
    const std::string path = std::string(KESTRUNE_TEST_PICTURES) + "\\" + name;
    return std::wstring(path.begin(), path.end());
}

bool Near(std::uint32_t pixel, std::uint32_t colour)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int(pixel >> shift & 0xFF) - int(colour >> shift & 0xFF)) > 12) return false;
    return true;
}

TEST(WallpaperCalls, TheThreadIsOnTheUsersDesktop)
{
    EXPECT_EQ(RealSystemCalls().threadDesktopName(), L"Default");
}

TEST(WallpaperCalls, EveryWallpaperFormatDecodesInPartAndScaled)
{
    const SystemCalls& system = RealSystemCalls();
    const std::uint32_t quadrants[4] = {0xE02828, 0x28C83C, 0x283CE0, 0xE6D228};
    for (const char* name :
         {"quadrants.jpg", "quadrants.png", "quadrants.bmp", "quadrants.gif", "quadrants.tif"}) {
        SCOPED_TRACE(name);
        const SIZE size = system.pictureSize(Picture(name));
        EXPECT_EQ(size.cx, 64);
        EXPECT_EQ(size.cy, 48);
        // The whole picture at its own size: each quadrant in its colour.
        const std::vector<std::uint32_t> whole =
            system.decodePicture(Picture(name), RECT{0, 0, 64, 48}, SIZE{64, 48}, RECT{0, 0, 64, 48});
        ASSERT_EQ(whole.size(), 64u * 48u);
        for (int q = 0; q < 4; ++q) {
            const int x = q % 2 ? 48 : 16, y = q / 2 ? 36 : 12;
            EXPECT_TRUE(Near(whole[std::size_t(y) * 64 + std::size_t(x)], quadrants[q])) << "quadrant " << q;
            EXPECT_EQ(whole[std::size_t(y) * 64 + std::size_t(x)] >> 24, 0u);
        }
        // Its right half doubled, of which the top left quarter: all green
        // above, yellow below.
        const std::vector<std::uint32_t> part =
            system.decodePicture(Picture(name), RECT{32, 0, 64, 48}, SIZE{64, 96}, RECT{8, 40, 40, 56});
        ASSERT_EQ(part.size(), 32u * 16u);
        EXPECT_TRUE(Near(part[2 * 32 + 16], quadrants[1]));
        EXPECT_TRUE(Near(part[14 * 32 + 16], quadrants[3]));
    }
}

TEST(WallpaperCalls, ADamagedOrMissingFileGivesNothing)
{
    const SystemCalls& system = RealSystemCalls();
    for (const char* name : {"damaged.png", "no such picture.jpg"}) {
        SCOPED_TRACE(name);
        const SIZE size = system.pictureSize(Picture(name));
        EXPECT_EQ(size.cx, 0);
        EXPECT_EQ(size.cy, 0);
        EXPECT_TRUE(
            system.decodePicture(Picture(name), RECT{0, 0, 8, 8}, SIZE{8, 8}, RECT{0, 0, 8, 8}).empty());
    }
    // A part beyond the picture, or a shown area beyond the scaled part.
    EXPECT_TRUE(
        system.decodePicture(Picture("quadrants.png"), RECT{0, 0, 65, 48}, SIZE{8, 8}, RECT{0, 0, 8, 8})
            .empty());
    EXPECT_TRUE(
        system.decodePicture(Picture("quadrants.png"), RECT{0, 0, 64, 48}, SIZE{8, 8}, RECT{0, 0, 9, 8})
            .empty());
}

// The frame's size is what the header claims, before anything is decoded:
// the size by which a run refuses a picture too large to decode.
TEST(WallpaperCalls, AHeadersSizeIsWhatTheFileClaims)
{
    const SIZE size = RealSystemCalls().pictureSize(Picture("huge_header.bmp"));
    EXPECT_EQ(size.cx, 30000);
    EXPECT_EQ(size.cy, 30000);
}

}  // namespace
