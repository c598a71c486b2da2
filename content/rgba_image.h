// RgbaImage, a Texture's pixels, and the conversion of a bitmap into them,
// bottom row first. Needs no OpenGL.
#pragma once

#include "framework/bitmap.h"
#include "shared/vector3.h"

#include <cstdint>
#include <vector>

struct RgbaImage {
    std::vector<std::uint8_t> pixels;  // imageWidth x imageHeight x 4
    std::uint32_t imageWidth = 0;
    std::uint32_t imageHeight = 0;
};

// Fills `image` from the bitmap: red, green and blue from a 24- or 32-bit
// pixel (the fourth byte of a 32-bit pixel is ignored) or gray into all
// three from an 8-bit one; alpha from alphaMode: 1, 2 and 3 copy the red,
// green or blue value, any other value gives 255.
void ConvertToRgba(const TBitmap& bitmap, int alphaMode, RgbaImage& image);

// The red, green and blue of bitmap pixel (x, y), y counted from the top,
// scaled to 0..1, at the fractional position (u, v): both are scaled by the
// image's size, truncated, and wrapped into it. Black for an empty image.
Vector3 SampleRgba(const RgbaImage& image, float u, float v);
