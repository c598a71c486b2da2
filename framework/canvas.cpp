// GDI drawing for TCanvas: rectangles, text, bitmaps and pixel reads.
#include "framework/canvas.h"

#include "framework/bitmap.h"
#include "framework/system_error.h"

#include <algorithm>
#include <climits>

namespace {

// Describes a bitmap's rows to GDI: top-down, with a gray palette for pf8bit.
struct DibInfo {
    // The header and the colour table must stay the first members in this order, because Get casts
    // the object itself to a BITMAPINFO.
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];

    explicit DibInfo(const TBitmap& bitmap) : header(), colors()
    {
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = bitmap.Width();
        header.biHeight = -bitmap.Height();
        header.biPlanes = 1;
        header.biCompression = BI_RGB;
        switch (bitmap.PixelFormat()) {
        case pf8bit:
            header.biBitCount = 8;
            header.biClrUsed = 256;
            for (int i = 0; i < 256; ++i) {
                const BYTE level = static_cast<BYTE>(i);
                colors[i] = RGBQUAD{level, level, level, 0};
            }
            break;
        case pf24bit: header.biBitCount = 24; break;
        case pf32bit: header.biBitCount = 32; break;
        }
    }

    const BITMAPINFO* Get() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

// Color is left out because TextOut sets it on the device context, so a new text colour does not
// remake the font.
bool SameFont(const TFont& a, const TFont& b)
{
    return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style;
}

}  // namespace

COLORREF ColorToRGB(TColor color)
{
    // The top bit marks a system colour whose index is in the low byte: 0x80000005 asks
    // GetSysColor for index 5. Other values are already COLORREFs.
    if (color & 0x80000000u) return GetSysColor(static_cast<int>(color & 0xFFu));
    return color;
}

TCanvas::~TCanvas()
{
    if (font_) DeleteObject(font_);
    if (brush_) DeleteObject(brush_);
}

HFONT TCanvas::FontHandle()
{
    if (font_ && SameFont(Font, fontMade_)) return font_;
    // GDI need not say why it failed: a reason only when it set one.
    SetLastError(ERROR_SUCCESS);
    HFONT font =
        CreateFontA(Font.Height, 0, 0, 0, (Font.Style & fsBold) ? FW_BOLD : FW_NORMAL, FALSE,
                    (Font.Style & fsUnderline) ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Font.Name.c_str());
    // The old font is deleted only after the new one exists, so a failure leaves font_ and
    // fontMade_ still describing each other.
    if (!font) throw SystemError("CreateFont failed", GetLastError());
    if (font_) DeleteObject(font_);
    font_ = font;
    fontMade_ = Font;
    return font_;
}

HBRUSH TCanvas::BrushHandle()
{
    // The resolved colour is compared, not the TColor, so a system colour that has changed since
    // the last call gets a new brush.
    const COLORREF color = ColorToRGB(Brush.Color);
    if (brush_ && color == brushMade_) return brush_;
    SetLastError(ERROR_SUCCESS);
    HBRUSH brush = CreateSolidBrush(color);
    if (!brush) throw SystemError("CreateSolidBrush failed", GetLastError());
    if (brush_) DeleteObject(brush_);
    brush_ = brush;
    brushMade_ = color;
    return brush_;
}

void TCanvas::FillRect(const RECT& rect)
{
    ::FillRect(Handle(), &rect, BrushHandle());
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    HDC dc = Handle();
    // The previous font is put back at the end, because GDI must not delete a font that is still
    // selected, and FontHandle may delete this one later.
    HGDIOBJ previous = SelectObject(dc, FontHandle());
    SetTextColor(dc, ColorToRGB(Font.Color));
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, ColorToRGB(Brush.Color));
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    ::TextOutA(dc, x, y, text.data(), length);
    SelectObject(dc, previous);
}

void TCanvas::Draw(int x, int y, TBitmap& bitmap)
{
    // An empty bitmap has no row 0, and ScanLine(0) would raise.
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return;
    const DibInfo info(bitmap);
    // ScanLine also flushes drawing still queued on the source bitmap. The rows are contiguous, so
    // the pointer to row 0 serves for the whole picture.
    const void* bits = bitmap.ScanLine(0);
    SetDIBitsToDevice(Handle(), x, y, bitmap.Width(), bitmap.Height(), 0, 0, 0, bitmap.Height(), bits,
                      info.Get(), DIB_RGB_COLORS);
}

std::uint32_t TCanvas::Pixel(int x, int y)
{
    return GetPixel(Handle(), x, y);
}
