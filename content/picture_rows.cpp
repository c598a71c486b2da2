#include "content/picture_rows.h"

#include "framework/bitmap.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

PictureRows ShrinkInPlace(const PictureRows& rows, int width, int height)
{
    // Old pixels [columnStart[x], columnStart[x + 1]) make new column x;
    // the same for rows. Every box starts at or after its new pixel's own
    // place in memory, so no pixel is overwritten before it has been read.
    std::vector<int> columnStart(std::size_t(width) + 1);
    for (int x = 0; x <= width; ++x) columnStart[std::size_t(x)] = int(std::int64_t(x) * rows.width / width);

    // The new rows, packed at the start of the same memory.
    const PictureRows shrunk{rows.bits, width, height, width * 4};
    std::vector<std::uint64_t> sums(std::size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        const int top = int(std::int64_t(y) * rows.height / height);
        const int bottom = int(std::int64_t(y + 1) * rows.height / height);
        std::fill(sums.begin(), sums.end(), 0);
        for (int row = top; row < bottom; ++row) {
            const std::uint8_t* source = rows.Row(row);
            for (int x = 0; x < width; ++x) {
                std::uint64_t* sum = &sums[std::size_t(x) * 3];
                for (int column = columnStart[std::size_t(x)]; column < columnStart[std::size_t(x) + 1];
                     ++column) {
                    const std::uint8_t* pixel = source + std::size_t(column) * 4;
                    sum[0] += pixel[0];
                    sum[1] += pixel[1];
                    sum[2] += pixel[2];
                }
            }
        }
        std::uint8_t* target = shrunk.Row(y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t count =
                std::uint32_t(bottom - top) *
                std::uint32_t(columnStart[std::size_t(x) + 1] - columnStart[std::size_t(x)]);
            const std::uint64_t* sum = &sums[std::size_t(x) * 3];
            std::uint8_t* pixel = target + std::size_t(x) * 4;
            pixel[0] = std::uint8_t((sum[0] + count / 2) / count);
            pixel[1] = std::uint8_t((sum[1] + count / 2) / count);
            pixel[2] = std::uint8_t((sum[2] + count / 2) / count);
            pixel[3] = 255;
        }
    }
    return shrunk;
}

void SwapRedAndBlue(const PictureRows& rows)
{
    for (int y = 0; y < rows.height; ++y) {
        std::uint8_t* pixel = rows.Row(y);
        for (int x = 0; x < rows.width; ++x, pixel += 4) std::swap(pixel[0], pixel[2]);
    }
}

PictureRows RowsOf(TBitmap& picture)
{
    picture.SetPixelFormat(pf32bit);
    picture.Dormant();
    // The rows of a bitmap lie in one block, top row first.
    return {picture.Height() > 0 ? picture.ScanLine(0) : nullptr, picture.Width(), picture.Height(),
            picture.BytesPerScanLine()};
}
