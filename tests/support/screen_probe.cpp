/*
 * Takes pictures of the screen and answers questions about them. ScreenShot and ScreenShotOf fill
 * a Picture through ReadPixels, whose counts and bounds are then taken with a caller's colour
 * test. CanvasText draws a string off screen in the same pixel format, so that TextMismatches can
 * compare it pixel by pixel with a place in a screenshot.
 */
#include "tests/support/screen_probe.h"

#include "tests/support/saver_process.h"
#include "tests/support/screen_pixels.h"

#include <algorithm>
#include <cstdlib>

bool IsNear(DWORD pixel, DWORD colour, int tolerance)
{
    return std::abs(Red(pixel) - Red(colour)) <= tolerance &&
           std::abs(Green(pixel) - Green(colour)) <= tolerance &&
           std::abs(Blue(pixel) - Blue(colour)) <= tolerance;
}

namespace {

// Picture::At does not check its coordinates, so areas are cut to the picture first: {-5, -5, 10,
// 10} on a 100 x 100 picture becomes {0, 0, 10, 10}. An area wholly outside becomes empty, and the
// loops over it do not run.
RECT Clip(RECT area, int width, int height)
{
    RECT whole{0, 0, width, height}, clipped{};
    IntersectRect(&clipped, &area, &whole);
    return clipped;
}

}  // namespace

int Picture::Count(RECT area, const std::function<bool(DWORD)>& test) const
{
    area = Clip(area, width, height);
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) count += test(At(x, y)) ? 1 : 0;
    return count;
}

RECT Picture::Bounds(RECT area, const std::function<bool(DWORD)>& test) const
{
    area = Clip(area, width, height);
    // Starts inside out, so that the first match sets all four sides: a lone match at (5, 7) gives
    // {5, 7, 6, 8}, right and bottom being exclusive.
    RECT bounds{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (test(At(x, y))) {
                bounds.left = std::min<LONG>(bounds.left, x);
                bounds.top = std::min<LONG>(bounds.top, y);
                bounds.right = std::max<LONG>(bounds.right, x + 1);
                bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
            }
    // Without a match the rectangle is still inside out, which IsRectEmpty counts as empty;
    // callers get plain zeros instead.
    if (IsRectEmpty(&bounds)) return RECT{};
    return bounds;
}

void Picture::Save(const std::string& name) const
{
    SaveBmp(name.c_str(), pixels, width, height);
}

RECT ScreenRect()
{
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Picture ScreenShot()
{
    return ScreenShotOf(ScreenRect());
}

Picture ScreenShotOf(const RECT& area)
{
    return Picture{area.right - area.left, area.bottom - area.top, ReadPixels(nullptr, area)};
}

Picture CanvasText(const std::string& text, DWORD colour)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // A negative height asks for the character height without internal leading: 8 points at 96 dpi
    // are 8 * 96 / 72 = 10.67, rounded to 11 pixels.
    HFONT font =
        CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SIZE extent{};
    // Measured with the font already selected, since the extent sets the size of the bitmap.
    GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &extent);

    BITMAPINFO info = TopDown32(extent.cx, extent.cy);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(dc, dib);
    // A COLORREF keeps red in the low byte, the reverse of the 0x00RRGGBB pixels, so the channels
    // are repacked.
    SetTextColor(dc, RGB(Red(colour), Green(colour), Blue(colour)));
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 0, 0));
    TextOutA(dc, 0, 0, text.c_str(), int(text.size()));
    GdiFlush();

    Picture picture{extent.cx, extent.cy, {}};
    picture.pixels.assign(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + extent.cx * extent.cy);
    for (DWORD& p : picture.pixels) p &= 0xFFFFFF;

    SelectObject(dc, oldBitmap);
    SelectObject(dc, oldFont);
    DeleteObject(dib);
    DeleteObject(font);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return picture;
}

int TextMismatches(const Picture& screen, int x, int y, const Picture& text)
{
    // A box that leaves the picture counts as wholly different: 10-pixel-wide text at x = 95 of a
    // 100-pixel-wide picture reaches 105.
    if (x < 0 || y < 0 || x + text.width > screen.width || y + text.height > screen.height)
        return text.width * text.height;
    int differ = 0;
    for (int row = 0; row < text.height; ++row)
        for (int column = 0; column < text.width; ++column)
            differ += screen.At(x + column, y + row) != text.At(column, row) ? 1 : 0;
    return differ;
}
