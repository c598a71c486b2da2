// A picture blurred in its own memory: the strokes of text are gone while
// the colours of larger areas stay, the blur spreads a line as far as it
// is asked to, the same way in every direction, and a plain picture, the
// padding after its rows and pictures smaller than the blur come through.
#include "content/picture_blur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width, height, stride;
    std::vector<std::uint8_t> bits;

    Picture(int w, int h, int padding = 0) : width(w), height(h), stride(w * 4 + padding)
    {
        bits.assign(std::size_t(stride) * std::size_t(height), 0xEE);  // the padding too
    }
    PictureRows Rows() { return {bits.data(), width, height, stride}; }
    std::uint8_t* At(int x, int y)
    {
        return &bits[std::size_t(y) * std::size_t(stride) + std::size_t(x) * 4];
    }
    // Fills an area with one colour, 0xRRGGBB.
    void Fill(int left, int top, int right, int bottom, std::uint32_t rgb)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                std::uint8_t* p = At(x, y);
                p[0] = std::uint8_t(rgb);
                p[1] = std::uint8_t(rgb >> 8);
                p[2] = std::uint8_t(rgb >> 16);
                p[3] = 0;
            }
    }
    // The mean absolute difference of one channel between each pixel and its
    // right and lower neighbours, in an area: what strokes of text are made of.
    double Sharpness(int left, int top, int right, int bottom)
    {
        double sum = 0;
        long count = 0;
        for (int y = top; y + 1 < bottom; ++y)
            for (int x = left; x + 1 < right; ++x)
                for (int c = 0; c < 3; ++c) {
                    sum += std::abs(At(x, y)[c] - At(x + 1, y)[c]) + std::abs(At(x, y)[c] - At(x, y + 1)[c]);
                    count += 2;
                }
        return sum / double(count);
    }
    // The mean of each channel, blue first.
    std::vector<double> Means()
    {
        std::vector<double> sums(3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) sums[std::size_t(c)] += At(x, y)[c];
        for (double& sum : sums) sum /= double(width) * double(height);
        return sums;
    }
};

// Twelve lines of glyph-like strokes, dark on white, `size` pixels high,
// from (left, top) to `right` at most: cells of `size` / 2 pixels across with a gap after
// each, their pixels dark or not at random, as small text is to a blur.
// Returns the area they fill.
struct Area {
    int left, top, right, bottom;
};
Area WriteText(Picture& picture, int left, int top, int right, int size)
{
    std::srand(7);
    const int cell = size / 2 + 1, lineHeight = size * 18 / 13;
    right = std::min(right, left + size * 48);
    for (int line = 0; line < 12; ++line)
        for (int x = left; x + cell <= right; x += cell)
            for (int y = top + line * lineHeight; y < top + line * lineHeight + size; ++y)
                for (int dx = 0; dx + 1 < cell; ++dx)
                    if (std::rand() % 3 == 0) std::fill_n(picture.At(x + dx, y), 3, 0x14);
    return {left, top, right, top + 12 * lineHeight};
}

// A desktop of windows: a blue background, a white window with a dark title
// bar and text of the screen's size (13 pixels high on a screen 768 high,
// 18 on a screen 1080 wide standing upright), and a red window beside it.
// Blurred as a locked screen shows it, the text is gone: what is left of
// its strokes is under half a per cent of what they were (half the blur
// leaves twice that). The windows keep their
// colours, and the picture its mean.
TEST(BlurInPlace, TheTextIsGoneWhileTheWindowsKeepTheirColours)
{
    struct Case {
        int width, height, textSize;
    } cases[] = {{1024, 768, 13}, {1080, 1920, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Picture desktop(c.width, c.height);
        desktop.Fill(0, 0, c.width, c.height, 0x3A6EA5);
        const int left = c.width / 20, top = c.height / 20, right = c.width * 11 / 20,
                  bottom = c.height * 19 / 20;
        desktop.Fill(left, top, right, bottom, 0xFFFFFF);
        desktop.Fill(left, top, right, top + c.height / 24, 0x0A246A);
        const Area text = WriteText(desktop, left + 20, top + c.height / 12, right - 20, c.textSize);
        desktop.Fill(c.width * 12 / 20, c.height / 4, c.width * 19 / 20, c.height * 3 / 4, 0xE02828);

        const double sharpText = desktop.Sharpness(text.left, text.top, text.right, text.bottom);
        const std::vector<double> means = desktop.Means();
        BlurInPlace(desktop.Rows(), UnreadableSpread(c.width, c.height));

        const double blurredText = desktop.Sharpness(text.left, text.top, text.right, text.bottom);
        EXPECT_GT(sharpText, 20);
        EXPECT_LT(blurredText, sharpText * 0.005) << sharpText << " before";
        const std::vector<double> blurredMeans = desktop.Means();
        for (std::size_t channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(blurredMeans[channel], means[channel], 1.0) << "channel " << channel;
        // The middle of the red window, and the background between the windows.
        const std::uint8_t* red = desktop.At(c.width * 31 / 40, c.height / 2);
        EXPECT_NEAR(red[0], 0x28, 6);
        EXPECT_NEAR(red[2], 0xE0, 6);
        const std::uint8_t* background = desktop.At(c.width * 23 / 40, c.height / 10);
        EXPECT_NEAR(background[0], 0xA5, 40);
        EXPECT_NEAR(background[2], 0x3A, 40);
    }
}

// A picture dark on the left and bright on the right, and one dark above
// and bright below: blurred, the edge is spread with the standard deviation
// asked for (that of the differences between neighbours along it), about
// where it was.
TEST(BlurInPlace, AnEdgeSpreadsAsFarAsAskedInEitherDirection)
{
    for (double spread : {1.0, 4.0, 16.0, 45.0}) {
        SCOPED_TRACE(spread);
        for (bool across : {true, false}) {
            const int length = 801, middle = 400;
            Picture picture(across ? length : 5, across ? 5 : length);
            picture.Fill(0, 0, picture.width, picture.height, 0);
            if (across)
                picture.Fill(middle, 0, length, 5, 0xFFFFFF);
            else
                picture.Fill(0, middle, 5, length, 0xFFFFFF);
            BlurInPlace(picture.Rows(), spread);

            double sum = 0, moment = 0, square = 0;
            auto value = [&](int i) { return across ? picture.At(i, 2)[1] : picture.At(2, i)[1]; };
            for (int i = 0; i + 1 < length; ++i) {
                const double step = value(i + 1) - value(i);
                sum += step;
                moment += step * (i + 0.5);
                square += step * (i + 0.5) * (i + 0.5);
            }
            EXPECT_EQ(sum, 255) << (across ? "across" : "down");
            const double mean = moment / sum;
            EXPECT_NEAR(mean, middle - 0.5, 0.5) << (across ? "across" : "down");
            EXPECT_NEAR(std::sqrt(square / sum - mean * mean), spread, spread * 0.1)
                << (across ? "across" : "down");
        }
    }
}

// A plain picture comes out exactly as it went in, whatever its size against
// the blur's, and the padding after its rows stays as it was.
TEST(BlurInPlace, APlainPictureAndThePaddingStayAsTheyWere)
{
    struct Case {
        int width, height, padding;
        double spread;
    } cases[] = {{1, 1, 0, 16}, {1, 9, 4, 3}, {9, 1, 8, 100}, {40, 30, 12, 16}, {3, 2, 0, 1e6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Picture picture(c.width, c.height, c.padding);
        picture.Fill(0, 0, c.width, c.height, 0x3A6EA5);
        const std::vector<std::uint8_t> before = picture.bits;
        BlurInPlace(picture.Rows(), c.spread);
        EXPECT_EQ(picture.bits, before);
    }
}

// Two colours blurred together give colours between them only, also where
// the blur is far wider than the picture; a spread of nothing changes
// nothing.
TEST(BlurInPlace, BlurredColoursStayBetweenThoseOfThePicture)
{
    for (double spread : {0.0, 0.5, 2.0, 16.0, 1e6}) {
        SCOPED_TRACE(spread);
        Picture picture(7, 5, 4);
        picture.Fill(0, 0, 7, 5, 0x302010);
        picture.Fill(2, 1, 4, 4, 0xD0E0F0);
        const std::vector<std::uint8_t> before = picture.bits;
        BlurInPlace(picture.Rows(), spread);
        if (spread == 0) {
            EXPECT_EQ(picture.bits, before);
        }
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                const std::uint8_t* p = picture.At(x, y);
                EXPECT_TRUE(p[2] >= 0x30 && p[2] <= 0xD0 && p[1] >= 0x20 && p[1] <= 0xE0 && p[0] >= 0x10 &&
                            p[0] <= 0xF0)
                    << x << ", " << y;
            }
        EXPECT_EQ(picture.bits[7 * 4], 0xEE);  // the first row's padding
    }
}

}  // namespace
