// TCanvas: GDI drawing on a device context, with the font and brush the
// program sets. Windows only. A bitmap's canvas (bitmap.h) draws into the
// bitmap's DIB section; a form's canvas (form.h) into its window. It fills
// rectangles, writes text, copies whole bitmaps and reads pixels; there are
// no pens, lines, shapes or scaled copies.
#pragma once

#include "framework/graphics.h"
#include "framework/sysutils.h"

#include <windows.h>

#include <cstdint>
#include <string>

class TBitmap;

class TCanvas : public TObject {
public:
    TCanvas() = default;
    ~TCanvas() override;  // deletes the GDI font and brush made for drawing
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont Font;    // used by TextOut
    TBrush Brush;  // fills FillRect and the background behind TextOut

    // The device context to draw on, made when first needed.
    virtual HDC Handle() = 0;

    void FillRect(const RECT& rect);
    // Text at (x, y) in Font, on an opaque background of Brush.Color.
    void TextOut(int x, int y, const std::string& text);
    // The whole bitmap with its top-left corner at (x, y).
    void Draw(int x, int y, TBitmap& bitmap);
    // The colour at (x, y) as 0x00BBGGRR.
    virtual std::uint32_t Pixel(int x, int y);

private:
    // GDI objects for the current Font and Brush, remade only when those
    // change; never left selected into the device context.
    HFONT FontHandle();
    HBRUSH BrushHandle();

    HFONT font_ = nullptr;
    TFont fontMade_;
    HBRUSH brush_ = nullptr;
    COLORREF brushMade_ = 0;
};

// Resolves a TColor, system colours included, to a GDI COLORREF.
COLORREF ColorToRGB(TColor color);
