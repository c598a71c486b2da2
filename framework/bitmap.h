// TBitmap: a picture held as device-independent pixel rows, top row first.
// Rows are padded to whole 32-bit words, as Windows bitmaps are. On Windows
// the rows live in a DIB section, so that a canvas can draw on them; other
// builds keep them on the heap and have no canvas. No file formats: a JPEG
// image decodes into a bitmap (jpeg.h), and nothing saves one.
#pragma once

#include "framework/sysutils.h"

#include <cstdint>
#include <memory>
#include <vector>

enum TPixelFormat { pf8bit, pf24bit, pf32bit };

class TCanvas;

class TBitmap : public TObject {
public:
    TBitmap();  // 0 x 0, pf24bit
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Resizing keeps the pixels of the common area; new pixels are white.
    void SetSize(int width, int height);

    // pf8bit holds gray levels (a gray palette); pf24bit blue, green, red;
    // pf32bit blue, green, red and an unused fourth byte. Changing the format
    // converts the pixels.
    TPixelFormat PixelFormat() const { return format_; }
    void SetPixelFormat(TPixelFormat format);

    // Row y, counted from the top; raises Exception outside 0..Height-1.
    std::uint8_t* ScanLine(int y);
    const std::uint8_t* ScanLine(int y) const;
    int BytesPerScanLine() const { return stride_; }

    // The colour of pixel (x, y) as 0x00BBGGRR; raises Exception outside the
    // picture.
    std::uint32_t Pixel(int x, int y) const;

    // Gives up the device context that the canvas holds; the pixels stay.
    void Dormant();

    // Windows builds only: the canvas that draws on this bitmap, made on
    // first use and owned by the bitmap, and the DIB section's HBITMAP.
    TCanvas* Canvas();
    void* Handle() const { return storage_.handle; }

    struct Storage {
        std::uint8_t* bits = nullptr;
        void* handle = nullptr;          // HBITMAP of the DIB section (Windows)
        std::vector<std::uint8_t> rows;  // the rows themselves (without Windows)
    };

private:
    void Reallocate(int width, int height, TPixelFormat format);
    // Takes over fresh rows of the given shape and frees the old ones.
    void Replace(Storage& fresh, int width, int height, int stride, TPixelFormat format);
    // Waits for drawing that the canvas has queued on the rows (Windows).
    void Sync() const;
    // Pixel without the bounds test.
    std::uint32_t PixelAt(int x, int y) const;

    friend class TBitmapCanvas;

    // Deletes the canvas where its class is known (Windows builds).
    struct CanvasDeleter {
        void operator()(TCanvas* canvas) const;
    };

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    TPixelFormat format_ = pf24bit;
    Storage storage_;
    std::unique_ptr<TCanvas, CanvasDeleter> canvas_;
};

// Where the pixel rows live; one implementation per platform.
namespace bitmap_storage {
// Rows of `stride` bytes, `height` of them, every byte 0xFF; throws
// std::bad_alloc when there is no memory.
TBitmap::Storage Allocate(int width, int height, int bitsPerPixel, int stride);
void Free(TBitmap::Storage& storage);
}  // namespace bitmap_storage
