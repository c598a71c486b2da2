#include "content/picture_blur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The blur is a recursive filter: each run along a line keeps a share of
// what it has seen and takes the rest from the next pixel, so its cost does
// not grow with the spread. It runs each way along every row, then each way
// down every column, in two rounds, which come close to a bell curve; the
// second round's run follows the first's pixel by pixel.
constexpr int kRounds = 2;

// The share each run takes from the next pixel. A run each way spreads a
// pixel with a variance of 2q / (1 - q)^2, where q is the share it keeps.
float NextPixelShare(double spread)
{
    const double variance = spread * spread / (2.0 * kRounds);
    const double keep = (2 * variance + 1 - std::sqrt(4 * variance + 1)) / (2 * variance);
    return float(1 - keep);
}

std::uint8_t Rounded(float value)
{
    return std::uint8_t(int(value + 0.5f));
}

// Both rounds each way along `count` pixels of four numbers.
void BlurAlong(float* pixels, int count, float share)
{
    float first[4], second[4];
    std::copy(pixels, pixels + 4, first);
    std::copy(pixels, pixels + 4, second);
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < 4; ++c) {
            first[c] += share * (pixels[4 * i + c] - first[c]);
            pixels[4 * i + c] = second[c] += share * (first[c] - second[c]);
        }
    std::copy(pixels + 4 * (count - 1), pixels + 4 * count, first);
    std::copy(first, first + 4, second);
    for (int i = count; i-- > 0;)
        for (int c = 0; c < 4; ++c) {
            first[c] += share * (pixels[4 * i + c] - first[c]);
            pixels[4 * i + c] = second[c] += share * (first[c] - second[c]);
        }
}

// Both rounds down every column at once, from row `from` to row `to` (above
// or below it), with the two rounds' running values for a row.
void BlurDown(const PictureRows& rows, int from, int to, float share, float* first, float* second)
{
    const std::size_t bytes = std::size_t(rows.width) * 4;
    const int step = to >= from ? 1 : -1;
    const std::uint8_t* start = rows.Row(from);
    for (std::size_t i = 0; i < bytes; ++i) first[i] = second[i] = start[i];
    for (int y = from;; y += step) {
        std::uint8_t* row = rows.Row(y);
        for (std::size_t i = 0; i < bytes; ++i) {
            first[i] += share * (float(row[i]) - first[i]);
            row[i] = Rounded(second[i] += share * (first[i] - second[i]));
        }
        if (y == to) break;
    }
}

}  // namespace

void BlurInPlace(const PictureRows& rows, double spread)
{
    if (rows.width <= 0 || rows.height <= 0 || !(spread > 0)) return;
    const float share = NextPixelShare(spread);
    // A row as numbers, and the running values of a row for each round.
    const std::size_t bytes = std::size_t(rows.width) * 4;
    std::vector<float> numbers(bytes * 2);
    float* const first = numbers.data();
    float* const second = first + bytes;

    for (int y = 0; y < rows.height; ++y) {
        std::uint8_t* row = rows.Row(y);
        for (std::size_t i = 0; i < bytes; ++i) first[i] = row[i];
        BlurAlong(first, rows.width, share);
        for (std::size_t i = 0; i < bytes; ++i) row[i] = Rounded(first[i]);
    }
    BlurDown(rows, 0, rows.height - 1, share, first, second);
    BlurDown(rows, rows.height - 1, 0, share, first, second);
}

double UnreadableSpread(int width, int height)
{
    return std::min(width, height) / 48.0;
}
