// A captured desktop for the turning desktop's drawing tests: its four
// quadrants in four colours, so that where each lands on the screen shows
// how the picture was placed, turned and cut.
#pragma once

#include "framework/bitmap.h"

#include "tests/support/gl_window.h"

#include <memory>
#include <string>

constexpr Rgb Red{220, 0, 0}, Green{0, 220, 0}, Blue{0, 0, 220}, Yellow{220, 220, 0};

// A 32-bit picture of width x height: red top left, green top right, blue
// bottom left, yellow bottom right.
inline std::unique_ptr<TBitmap> QuadrantDesktop(int width, int height)
{
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(pf32bit);
    picture->SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = picture->ScanLine(y);
        for (int x = 0; x < width; ++x) {
            const Rgb c = y < height / 2 ? (x < width / 2 ? Red : Green) : (x < width / 2 ? Blue : Yellow);
            row[4 * x] = c.b;
            row[4 * x + 1] = c.g;
            row[4 * x + 2] = c.r;
        }
    }
    return picture;
}

// A colour as a failure message shows it: "r,g,b".
inline std::string Show(Rgb c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
