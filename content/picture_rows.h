// A picture's pixel rows as the desktop capture leaves them, and what the
// GL may need of them: made smaller, or red first, in place, so that a
// picture never needs a second copy. Needs no OpenGL and no Windows.
#pragma once

#include <cstddef>
#include <cstdint>

class TBitmap;

// 32-bit pixels (blue, green, red and an unused byte, or red first once
// SwapRedAndBlue has run), rows top first, in memory that the rows' owner
// holds.
struct PictureRows {
    std::uint8_t* bits;
    int width;
    int height;
    int stride;  // bytes from the start of one row to the next

    // The first byte of row `y`.
    std::uint8_t* Row(int y) const { return bits + std::size_t(y) * std::size_t(stride); }
};

// The rows of `picture`, made 32 bits per pixel first, to be written
// directly: the picture gives up its device context (TBitmap::Dormant).
PictureRows RowsOf(TBitmap& picture);

// Makes the picture `width` x `height` (each at least 1 and at most what it
// is now): each new pixel is the mean of the box of old pixels it covers.
// The new rows lie packed (stride `width` x 4) at the start of the same
// memory, and are returned.
PictureRows ShrinkInPlace(const PictureRows& rows, int width, int height);

// Swaps each pixel's first and third bytes, blue and red, for a GL that
// takes no pixels blue first. Padding at the ends of the rows stays as it is.
void SwapRedAndBlue(const PictureRows& rows);
