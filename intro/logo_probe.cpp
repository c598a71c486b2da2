/*
 * Maps a point on the logo's plane to a bitmap pixel and compares that pixel's colour length with
 * a threshold.
 */
#include "intro/logo_probe.h"

#include "framework/canvas.h"
#include "shared/vector3.h"

#include <algorithm>

bool LogoIsBrightAt(TBitmap& logo, float edge, float height)
{
    const int hw = logo.Width() / 2;
    const int hh = logo.Height() / 2;
    int column = static_cast<int>(hw * double(edge) * 2 + hw);
    // Rows count downwards: with 256 rows, height 0.2 gives row 0 and -0.2 gives 256, which the
    // clamp pulls back to 255.
    int row = static_cast<int>(hh - hh * double(height) * 5);
    column = std::clamp(column, 0, 511);
    row = std::clamp(row, 0, 255);
    if (column >= logo.Width() || row >= logo.Height()) return false;

    const std::uint32_t colour = logo.Canvas()->Pixel(column, row);
    const Vector3 rgb(float((colour & 0xFF) / 255.0), float(((colour >> 8) & 0xFF) / 255.0),
                      float(((colour >> 16) & 0xFF) / 255.0));
    return rgb.Length() > 0.2;
}
