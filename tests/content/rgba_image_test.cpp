// A texture's pixels: conversion of 8-, 24- and 32-bit bitmaps into RGBA rows,
// bottom row first, with the alpha that alphaMode selects; and sampling.
#include "content/rgba_image.h"

#include "framework/bitmap.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// A bitmap whose pixel (x, y) has red 10x + 1, green 10y + 2, blue 10(x+y) + 3
// (8-bit: gray 10x + 20y + 4); 32-bit pixels carry 77 in their fourth byte.
void Fill(TBitmap& bitmap, TPixelFormat format, int width, int height)
{
    bitmap.SetPixelFormat(format);
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (format == pf8bit) {
                row[x] = std::uint8_t(10 * x + 20 * y + 4);
                continue;
            }
            std::uint8_t* p = row + (format == pf24bit ? 3 : 4) * x;
            p[0] = std::uint8_t(10 * (x + y) + 3);
            p[1] = std::uint8_t(10 * y + 2);
            p[2] = std::uint8_t(10 * x + 1);
            if (format == pf32bit) p[3] = 77;
        }
    }
}

struct Rgb {
    int r, g, b;
};

Rgb Expected(TPixelFormat format, int x, int y)
{
    if (format == pf8bit) {
        const int gray = 10 * x + 20 * y + 4;
        return {gray, gray, gray};
    }
    return {10 * x + 1, 10 * y + 2, 10 * (x + y) + 3};
}

TEST(RgbaImage, FirstExampleOfTheStoredRows)
{
    // 2 x 2, top-left pixel red 3, green 2, blue 1: texel (0, 1), the start
    // of the second stored row, holds it.
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(2, 2);
    std::uint8_t* top = bitmap.ScanLine(0);
    top[0] = 1;
    top[1] = 2;
    top[2] = 3;
    RgbaImage image;
    ConvertToRgba(bitmap, 0, image);
    ASSERT_EQ(image.pixels.size(), 16u);
    EXPECT_EQ(image.pixels[8], 3);
    EXPECT_EQ(image.pixels[9], 2);
    EXPECT_EQ(image.pixels[10], 1);
    EXPECT_EQ(image.pixels[11], 255);
}

TEST(RgbaImage, ConvertsEveryFormatAndAlphaMode)
{
    const int width = 5, height = 3;
    for (TPixelFormat format : {pf8bit, pf24bit, pf32bit}) {
        TBitmap bitmap;
        Fill(bitmap, format, width, height);
        for (int alphaMode : {0, 1, 2, 3, 4, -1}) {
            SCOPED_TRACE("format " + std::to_string(format) + ", alphaMode " + std::to_string(alphaMode));
            RgbaImage image;
            ConvertToRgba(bitmap, alphaMode, image);
            ASSERT_EQ(image.imageWidth, std::uint32_t(width));
            ASSERT_EQ(image.imageHeight, std::uint32_t(height));
            ASSERT_EQ(image.pixels.size(), std::size_t(width * height * 4));
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const Rgb c = Expected(format, x, y);
                    const int alpha = alphaMode == 1   ? c.r
                                      : alphaMode == 2 ? c.g
                                      : alphaMode == 3 ? c.b
                                                       : 255;
                    const std::uint8_t* t = &image.pixels[((height - 1 - y) * width + x) * 4];
                    ASSERT_EQ(t[0], c.r) << x << "," << y;
                    ASSERT_EQ(t[1], c.g) << x << "," << y;
                    ASSERT_EQ(t[2], c.b) << x << "," << y;
                    ASSERT_EQ(t[3], alpha) << x << "," << y;
                }
            }
        }
    }
}

TEST(RgbaImage, EmptyBitmapGivesNoPixels)
{
    // A picture with rows but no columns, or columns but no rows, keeps its
    // size, which the upload passes on as it is.
    struct Case {
        int width, height;
    } cases[] = {{0, 0}, {0, 2}, {4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        TBitmap bitmap;
        bitmap.SetSize(c.width, c.height);
        RgbaImage image;
        image.pixels.assign(8, 1);
        ConvertToRgba(bitmap, 0, image);
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_EQ(image.imageWidth, std::uint32_t(c.width));
        EXPECT_EQ(image.imageHeight, std::uint32_t(c.height));
        EXPECT_EQ(SampleRgba(image, 0.5f, 0.5f).Length(), 0.0);
    }
}

TEST(RgbaImage, SamplesWithWrapping)
{
    TBitmap bitmap;
    Fill(bitmap, pf24bit, 4, 4);
    RgbaImage image;
    ConvertToRgba(bitmap, 1, image);  // alpha plays no part in sampling
    struct Case {
        float u, v;
        int x, y;  // bitmap column and row from the top
    };
    const Case cases[] = {
        {0, 0, 0, 0},         // top-left
        {1, 1, 0, 0},         // wraps to the top-left
        {-0.5f, 0.5f, 0, 2},  // below 0 becomes 0
        {2.25f, 0, 1, 0},     // 9 modulo 4
        {0.99f, 0.74f, 3, 2},
        {0.5f, -3, 2, 0},
        {1e30f, 0, 3, 0},  // saturates at the largest 32-bit value: 2^31 - 1 modulo 4
        {std::numeric_limits<float>::quiet_NaN(), 0.25f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.u) + ", " + std::to_string(c.v));
        const Rgb e = Expected(pf24bit, c.x, c.y);
        const Vector3 s = SampleRgba(image, c.u, c.v);
        EXPECT_FLOAT_EQ(s.x, e.r / 255.0f);
        EXPECT_FLOAT_EQ(s.y, e.g / 255.0f);
        EXPECT_FLOAT_EQ(s.z, e.b / 255.0f);
    }
}

}  // namespace
