// Bitmap rows in a top-down DIB section, and the canvas that draws on them
// through a memory device context made on demand.
#include "framework/bitmap.h"
#include "framework/canvas.h"
#include "framework/system_error.h"

#include <windows.h>

#include <cstring>
#include <new>

// A bitmap's canvas: a memory DC with the bitmap's DIB section selected.
// The bitmap calls Release before it frees or replaces its rows, so the DC
// never outlives the section selected into it.
//
// GDI may queue drawing; reading the rows directly must first flush the
// queue. Every drawing operation asks for the DC through Handle(), so only a
// Handle() call since the last flush can have queued anything.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}
    ~TBitmapCanvas() override { Release(); }
    TBitmapCanvas(const TBitmapCanvas&) = delete;
    TBitmapCanvas& operator=(const TBitmapCanvas&) = delete;

    HDC Handle() override
    {
        if (!dc_) {
            SetLastError(ERROR_SUCCESS);  // GDI need not say why it failed
            HDC dc = CreateCompatibleDC(nullptr);
            if (!dc) throw SystemError("CreateCompatibleDC failed", GetLastError());
            if (bitmap_.Handle()) original_ = SelectObject(dc, static_cast<HBITMAP>(bitmap_.Handle()));
            dc_ = dc;
        }
        unflushed_ = true;
        return dc_;
    }

    // Straight from the rows: the logo intro reads pixels every frame.
    std::uint32_t Pixel(int x, int y) override
    {
        if (x < 0 || x >= bitmap_.Width() || y < 0 || y >= bitmap_.Height()) return CLR_INVALID;
        Flush();
        return bitmap_.PixelAt(x, y);
    }

    void Flush()
    {
        if (!unflushed_) return;
        GdiFlush();
        unflushed_ = false;
    }

    void Release()
    {
        if (!dc_) return;
        Flush();
        if (original_) SelectObject(dc_, original_);
        DeleteDC(dc_);
        dc_ = nullptr;
        original_ = nullptr;
    }

private:
    TBitmap& bitmap_;
    HDC dc_ = nullptr;
    HGDIOBJ original_ = nullptr;
    bool unflushed_ = false;
};

namespace bitmap_storage {

TBitmap::Storage Allocate(int width, int height, int bitsPerPixel, int stride)
{
    TBitmap::Storage storage;
    if (width == 0 || height == 0) return storage;

    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = -height;  // top-down rows
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(bitsPerPixel);
    info.header.biCompression = BI_RGB;
    if (bitsPerPixel == 8) {
        info.header.biClrUsed = 256;
        for (int i = 0; i < 256; ++i) {
            const BYTE level = static_cast<BYTE>(i);
            info.colors[i] = RGBQUAD{level, level, level, 0};
        }
    }

    void* bits = nullptr;
    HBITMAP handle =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!handle || !bits) {
        if (handle) DeleteObject(handle);
        throw std::bad_alloc();
    }
    std::memset(bits, 0xFF, static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    storage.bits = static_cast<std::uint8_t*>(bits);
    storage.handle = handle;
    return storage;
}

void Free(TBitmap::Storage& storage)
{
    if (storage.handle) DeleteObject(static_cast<HBITMAP>(storage.handle));
    storage = TBitmap::Storage();
}

}  // namespace bitmap_storage

void TBitmap::CanvasDeleter::operator()(TCanvas* canvas) const
{
    delete canvas;
}

TCanvas* TBitmap::Canvas()
{
    if (!canvas_) canvas_.reset(new TBitmapCanvas(*this));
    return canvas_.get();
}

void TBitmap::Dormant()
{
    if (canvas_) static_cast<TBitmapCanvas*>(canvas_.get())->Release();
}

void TBitmap::Sync() const
{
    if (canvas_) static_cast<TBitmapCanvas*>(canvas_.get())->Flush();
}
