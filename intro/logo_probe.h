// The logo test of the intro's particles: is the logo bright under the
// reveal edge at a given height?
#pragma once

#include "framework/bitmap.h"

// True when the pixel of `logo` under the edge x = edge at height y (in the
// logo's world units: 1.0 wide, 0.4 high, centred on the origin) is bright,
// that is its colour vector (r, g, b) / 255 is longer than 0.2. The position
// is clamped to a 512 x 256 grid; a clamped position outside a smaller logo
// is not bright. Reads through the bitmap's canvas, never outside the bitmap.
bool LogoIsBrightAt(TBitmap& logo, float edge, float height);
