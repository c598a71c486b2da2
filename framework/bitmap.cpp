// TBitmap's sizes, pixel formats and pixel access; where the rows live is
// bitmap_storage_dib.cpp's (Windows) or bitmap_storage_heap.cpp's.
#include "framework/bitmap.h"

#include <climits>
#include <cstring>
#include <new>
#include <utility>

namespace {

int BitsPerPixel(TPixelFormat format)
{
    switch (format) {
    case pf8bit: return 8;
    case pf24bit: return 24;
    case pf32bit: return 32;
    }
    return 24;
}

int BytesPerPixel(TPixelFormat format)
{
    return BitsPerPixel(format) / 8;
}

// Row length in bytes, padded to whole 32-bit words. Raises for negative
// sizes and for pictures whose bytes would not fit an int.
int Stride(int width, int height, TPixelFormat format)
{
    if (width < 0 || height < 0) throw Exception(Format("Invalid bitmap size (%d x %d)", width, height));
    const long long stride = (static_cast<long long>(width) * BitsPerPixel(format) + 31) / 32 * 4;
    if (stride * height > INT_MAX) throw Exception(Format("Bitmap too large (%d x %d)", width, height));
    return static_cast<int>(stride);
}

// Luminance of a blue, green, red triple with the ITU-R BT.601 weights.
std::uint8_t Gray(const std::uint8_t* bgr)
{
    return static_cast<std::uint8_t>((114 * bgr[0] + 587 * bgr[1] + 299 * bgr[2] + 500) / 1000);
}

// Converts count pixels of one row between formats; pixels that the
// destination has no use for are dropped, bytes it has beyond blue, green,
// red keep their fill.
void ConvertRow(const std::uint8_t* src, TPixelFormat from, std::uint8_t* dst, TPixelFormat to, int count)
{
    if (from == to) {
        std::memcpy(dst, src, static_cast<std::size_t>(count) * BytesPerPixel(from));
        return;
    }
    const int srcStep = BytesPerPixel(from);
    const int dstStep = BytesPerPixel(to);
    for (int x = 0; x < count; ++x, src += srcStep, dst += dstStep) {
        if (to == pf8bit) {
            dst[0] = Gray(src);
        } else if (from == pf8bit) {
            dst[0] = dst[1] = dst[2] = src[0];
        } else {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
    }
}

}  // namespace

TBitmap::TBitmap() = default;

TBitmap::~TBitmap()
{
    canvas_.reset();  // lets go of the rows before they are freed
    bitmap_storage::Free(storage_);
}

void TBitmap::SetSize(int width, int height)
{
    if (width == width_ && height == height_) return;
    Reallocate(width, height, format_);
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    if (format == format_) return;
    Reallocate(width_, height_, format);
}

std::uint8_t* TBitmap::ScanLine(int y)
{
    if (y < 0 || y >= height_) throw Exception(Format("Scan line index out of range (%d)", y));
    Sync();
    return storage_.bits + static_cast<std::size_t>(y) * stride_;
}

const std::uint8_t* TBitmap::ScanLine(int y) const
{
    if (y < 0 || y >= height_) throw Exception(Format("Scan line index out of range (%d)", y));
    Sync();
    return storage_.bits + static_cast<std::size_t>(y) * stride_;
}

std::uint32_t TBitmap::Pixel(int x, int y) const
{
    if (x < 0 || x >= width_ || y < 0 || y >= height_)
        throw Exception(Format("Pixel out of range (%d, %d)", x, y));
    Sync();
    return PixelAt(x, y);
}

std::uint32_t TBitmap::PixelAt(int x, int y) const
{
    const std::uint8_t* row = storage_.bits + static_cast<std::size_t>(y) * stride_;
    if (format_ == pf8bit) return row[x] * 0x010101u;
    const std::uint8_t* p = row + static_cast<std::size_t>(x) * BytesPerPixel(format_);
    return p[2] | (p[1] << 8) | (static_cast<std::uint32_t>(p[0]) << 16);
}

void TBitmap::Reallocate(int width, int height, TPixelFormat format)
{
    const int stride = Stride(width, height, format);
    Storage fresh = bitmap_storage::Allocate(width, height, BitsPerPixel(format), stride);
    Sync();
    const int commonWidth = width < width_ ? width : width_;
    const int commonHeight = height < height_ ? height : height_;
    for (int y = 0; y < commonHeight; ++y) {
        ConvertRow(storage_.bits + static_cast<std::size_t>(y) * stride_, format_,
                   fresh.bits + static_cast<std::size_t>(y) * stride, format, commonWidth);
    }
    Replace(fresh, width, height, stride, format);
}

void TBitmap::Replace(Storage& fresh, int width, int height, int stride, TPixelFormat format)
{
    // The canvas lets go of the old rows before they are freed; it selects
    // the new ones when it is next used.
    Dormant();
    bitmap_storage::Free(storage_);
    storage_ = std::move(fresh);
    fresh = Storage();
    width_ = width;
    height_ = height;
    stride_ = stride;
    format_ = format;
}
