/*
 * Copies a rectangle of a window or the screen through a memory DC into a 32-bit DIB section and
 * returns the pixels; TopDown32 gives the header that fixes their layout.
 */
#include "tests/support/screen_pixels.h"

#include <stdexcept>

BITMAPINFO TopDown32(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

std::vector<DWORD> ReadPixels(HWND window, const RECT& rect)
{
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    BITMAPINFO info = TopDown32(width, height);
    void* bits = nullptr;
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP dib = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool copied = false;
    std::vector<DWORD> pixels;
    if (memory && dib) {
        HGDIOBJ old = SelectObject(memory, dib);
        copied = BitBlt(memory, 0, 0, width, height, source, rect.left, rect.top, SRCCOPY);
        // GDI may batch drawing calls, so the copy has to be finished before the bitmap's memory
        // is read directly.
        GdiFlush();
        pixels.assign(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + size_t(width) * size_t(height));
        // The fourth byte of a BI_RGB pixel carries no colour and may hold anything; cleared,
        // pixels can be compared with == as 0x00RRGGBB.
        for (DWORD& p : pixels) p &= 0xFFFFFF;
        // A bitmap still selected into a DC cannot be deleted.
        SelectObject(memory, old);
    }
    if (dib) DeleteObject(dib);
    if (memory) DeleteDC(memory);
    ReleaseDC(window, source);
    if (!copied) throw std::runtime_error("cannot read the pixels back from the screen");
    return pixels;
}
