#include "content/rgba_image.h"

#include <cmath>
#include <cstdint>
#include <limits>

void ConvertToRgba(const TBitmap& bitmap, int alphaMode, RgbaImage& image)
{
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    image.imageWidth = std::uint32_t(width);
    image.imageHeight = std::uint32_t(height);
    image.pixels.assign(std::size_t(width) * std::size_t(height) * 4, 0);

    const TPixelFormat format = bitmap.PixelFormat();
    const int step = format == pf8bit ? 1 : format == pf24bit ? 3 : 4;  // source bytes per pixel
    // Source offsets of red, green and blue: blue, green, red in colour
    // pixels; the one gray byte for all three in 8-bit ones.
    const int red = step == 1 ? 0 : 2, green = step == 1 ? 0 : 1, blue = 0;
    const int alphaSource = alphaMode == 1 ? red : alphaMode == 2 ? green : alphaMode == 3 ? blue : -1;

    for (int i = 0; i < height; ++i) {
        const std::uint8_t* src = bitmap.ScanLine(i);
        // Through data(): a picture without columns has rows but no pixels.
        std::uint8_t* dst = image.pixels.data() + std::size_t(height - 1 - i) * std::size_t(width) * 4;
        for (int j = 0; j < width; ++j, src += step, dst += 4) {
            dst[0] = src[red];
            dst[1] = src[green];
            dst[2] = src[blue];
            dst[3] = alphaSource < 0 ? 255 : src[alphaSource];
        }
    }
}

namespace {

// width x f truncated toward zero, then wrapped into 0..size-1 as the
// sampler does: below 0 gives 0, at or above size gives the remainder.
// Values beyond 32 bits (or not a number) saturate instead of overflowing.
std::uint32_t WrapCoordinate(std::uint32_t size, float f)
{
    const double scaled = std::trunc(double(size) * double(f));
    std::int64_t n;
    if (!(scaled > 0))
        n = 0;  // negative, zero or NaN
    else if (scaled >= double(std::numeric_limits<std::int32_t>::max()))
        n = std::numeric_limits<std::int32_t>::max();
    else
        n = std::int64_t(scaled);
    return std::uint32_t(n % size);
}

}  // namespace

Vector3 SampleRgba(const RgbaImage& image, float u, float v)
{
    if (image.imageWidth == 0 || image.imageHeight == 0) return Vector3();
    const std::uint32_t x = WrapCoordinate(image.imageWidth, u);
    const std::uint32_t y = WrapCoordinate(image.imageHeight, v);
    const std::uint8_t* p =
        &image.pixels[(std::size_t(image.imageHeight - 1 - y) * image.imageWidth + x) * 4];
    return Vector3(float(p[0] / 255.0), float(p[1] / 255.0), float(p[2] / 255.0));
}
