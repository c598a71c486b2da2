// A picture made smaller in its own memory: each new pixel the mean of the
// box of old pixels it covers, compared with the same means worked out
// from an untouched copy, for halvings, odd sizes and the last mipmap; and
// its colours put red first in place.
#include "content/picture_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Pixel (x, y) of a width x height picture with `stride`-byte rows.
std::vector<std::uint8_t> Pattern(int width, int height, int stride)
{
    std::vector<std::uint8_t> bits(std::size_t(stride) * std::size_t(height), 0xEE);  // padding too
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &bits[std::size_t(y) * std::size_t(stride) + std::size_t(x) * 4];
            p[0] = std::uint8_t(x * 7 + y * 3);
            p[1] = std::uint8_t(x * x + y);
            p[2] = std::uint8_t((x ^ y) * 5);
            p[3] = 0;
        }
    return bits;
}

TEST(ShrinkInPlace, EveryPixelIsTheMeanOfItsBox)
{
    struct Case {
        int width, height, stride, newWidth, newHeight;
    } cases[] = {
        {8, 6, 32, 4, 3},          // halved
        {1366, 4, 5464, 683, 2},   // an odd width halved
        {7, 5, 40, 3, 2},          // boxes of two and three, rows with padding
        {1920, 3, 7680, 1024, 3},  // only the columns, to the smallest side
        {5, 3, 20, 1, 1},          // the last mipmap
        {6, 4, 24, 6, 4},          // no change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " to " +
                     std::to_string(c.newWidth) + " x " + std::to_string(c.newHeight));
        const std::vector<std::uint8_t> original = Pattern(c.width, c.height, c.stride);
        std::vector<std::uint8_t> bits = original;
        const PictureRows shrunk =
            ShrinkInPlace({bits.data(), c.width, c.height, c.stride}, c.newWidth, c.newHeight);
        EXPECT_EQ(shrunk.bits, bits.data());
        EXPECT_EQ(shrunk.width, c.newWidth);
        EXPECT_EQ(shrunk.height, c.newHeight);
        EXPECT_EQ(shrunk.stride, c.newWidth * 4);

        int wrong = 0;
        for (int y = 0; y < c.newHeight; ++y)
            for (int x = 0; x < c.newWidth; ++x) {
                const int left = x * c.width / c.newWidth, right = (x + 1) * c.width / c.newWidth;
                const int top = y * c.height / c.newHeight, bottom = (y + 1) * c.height / c.newHeight;
                for (int channel = 0; channel < 3; ++channel) {
                    int sum = 0;
                    for (int row = top; row < bottom; ++row)
                        for (int column = left; column < right; ++column)
                            sum += original[std::size_t(row) * std::size_t(c.stride) +
                                            std::size_t(column) * 4 + std::size_t(channel)];
                    const int count = (bottom - top) * (right - left);
                    const int want = (sum + count / 2) / count;
                    const int got = bits[std::size_t(y) * std::size_t(shrunk.stride) + std::size_t(x) * 4 +
                                         std::size_t(channel)];
                    if (got != want && wrong++ < 3)
                        ADD_FAILURE() << "pixel (" << x << ", " << y << ") channel " << channel << ": " << got
                                      << " instead of " << want;
                }
            }
        EXPECT_EQ(wrong, 0);
    }
}

// Red first for a GL that takes no pixels blue first: every pixel's first
// and third bytes swapped, its second and fourth and the rows' padding as
// they were.
TEST(SwapRedAndBlue, SwapsTheFirstAndThirdByteOfEveryPixelAndNothingElse)
{
    const int width = 5, height = 3, stride = 24;
    const std::vector<std::uint8_t> original = Pattern(width, height, stride);
    std::vector<std::uint8_t> bits = original;
    SwapRedAndBlue({bits.data(), width, height, stride});
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const std::size_t column = i % std::size_t(stride);
        std::size_t from = i;
        if (column < std::size_t(width) * 4 && column % 4 != 1 && column % 4 != 3)
            from = i - column % 4 + (2 - column % 4);
        EXPECT_EQ(bits[i], original[from]) << "byte " << column << " of row " << i / std::size_t(stride);
    }
}

}  // namespace
