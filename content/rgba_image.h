// The conversion of a bitmap into a Texture's RGBA pixels, bottom row
// first. Needs no OpenGL.
#pragma once

#include "content/texture.h"
#include "framework/bitmap.h"

// Fills `image` from the bitmap: red, green and blue from a 24- or 32-bit
// pixel (the fourth byte of a 32-bit pixel is ignored) or gray into all
// three from an 8-bit one; alpha from alphaMode: 1, 2 and 3 copy the red,
// green or blue value, any other value gives 255.
void ConvertToRgba(const TBitmap& bitmap, int alphaMode, RgbaImage& image);

// The red, green and blue of bitmap pixel (x, y), y counted from the top,
// scaled to 0..1, at the fractional position (u, v): both are scaled by the
// image's size, truncated, and wrapped into it. Black for an empty image.
Vector3 SampleRgba(const RgbaImage& image, float u, float v);
