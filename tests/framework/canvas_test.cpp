/*
 * Draws on small bitmaps through their canvas and reads the pixels back to check fills, text,
 * copies and colour conversion. Drawing takes its colours from the canvas's Brush and Font as they
 * stand at the call, so these are set first. The results are read through the bitmap, the canvas,
 * the raw rows or GDI itself, and these views have to agree. Later tests go on drawing after
 * Dormant, a resize or a format change, and count GDI objects over many draws.
 */
#include "framework/bitmap.h"
#include "framework/canvas.h"
#include "framework/graphics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Colours are 0x00BBGGRR, so red is the low byte.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kBlue = 0xFF0000;

// A 24-bit bitmap of the given size, filled with one colour through its canvas.
void Prepare(TBitmap& bitmap, int width, int height, TColor color)
{
    bitmap.SetSize(width, height);
    bitmap.Canvas()->Brush.Color = color;
    bitmap.Canvas()->FillRect(RECT{0, 0, width, height});
}

// The right and bottom edges are left out, as in GDI. The area must lie within the bitmap, since
// TBitmap::Pixel raises outside it.
int CountColor(TBitmap& bitmap, const RECT& area, std::uint32_t color)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) count += bitmap.Pixel(x, y) == color;
    return count;
}

// Red text on blue: pixels nearer the font colour than the brush colour.
// Text may be smoothed, so glyph edges blend the two.
int CountInk(TBitmap& bitmap, const RECT& area)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t c = bitmap.Pixel(x, y);
            // The low byte is red and the byte above bit 16 is blue. An even blend, 0x800080, does
            // not count, but 0x7F0080 does, with red 0x80 over blue 0x7F. The green test leaves
            // out pixels with any green in them, such as a blend with the surrounding fill.
            count += (c & 0xFF) > (c >> 16) && (c & 0x00FF00) == 0;
        }
    return count;
}

// Pixels in font colour that TextOut leaves for this text and style.
int GlyphPixels(const std::string& text, unsigned style)
{
    // A new bitmap for each call, so no ink or font setting carries over from the call before.
    TBitmap bitmap;
    Prepare(bitmap, 120, 30, kGreen);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Font.Color = kRed;
    canvas.Font.Style = style;
    canvas.Brush.Color = kBlue;
    canvas.TextOut(4, 4, text);
    return CountInk(bitmap, RECT{0, 0, 120, 30});
}

}  // namespace

TEST(Canvas, DefaultsAreSmallSansSerifOnWhite)
{
    TBitmap bitmap;
    const TCanvas& canvas = *bitmap.Canvas();
    EXPECT_EQ(canvas.Font.Name, "MS Sans Serif");
    // In GDI a negative height asks for the height of the characters without the internal leading;
    // a positive one would ask for the height of the whole cell.
    EXPECT_EQ(canvas.Font.Height, -11);
    EXPECT_EQ(canvas.Font.Style, 0u);
    EXPECT_EQ(canvas.Brush.Color, clWhite);
}

TEST(Canvas, FillRectCoversTheRectangleOnly)
{
    TBitmap bitmap;
    bitmap.SetSize(5, 4);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Brush.Color = 0x336699;
    canvas.FillRect(RECT{1, 1, 3, 3});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            // The rectangle from (1, 1) to (3, 3) covers two by two pixels; column 3 and row 3
            // stay white.
            const bool inside = x >= 1 && x < 3 && y >= 1 && y < 3;
            EXPECT_EQ(bitmap.Pixel(x, y), inside ? 0x336699u : 0xFFFFFFu) << x << "," << y;
        }
}

TEST(Canvas, TextOutPutsFontColourOnBrushColour)
{
    TBitmap bitmap;
    Prepare(bitmap, 120, 30, kGreen);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Font.Color = kRed;
    canvas.Brush.Color = kBlue;
    canvas.TextOut(10, 5, "HHHH");

    SIZE extent = {};
    HDC dc = canvas.Handle();
    // Measures the text with a font built from the canvas's default name and height. If those
    // defaults change, this call has to change with them, or the cell below no longer fits the
    // drawn text.
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32A(dc, "HHHH", 4, &extent);
    // The font has to be out of the device context before it is deleted, as GDI does not free an
    // object that is still selected.
    SelectObject(dc, old);
    DeleteObject(font);
    // A missing or tiny extent would make the pixel counts below meaningless, so the test stops
    // here.
    ASSERT_GT(extent.cx, 8);
    ASSERT_GT(extent.cy, 8);

    const RECT cell{10, 5, 10 + extent.cx, 5 + extent.cy};
    const int area = extent.cx * extent.cy;
    const int background = CountColor(bitmap, cell, kBlue);
    EXPECT_GT(CountInk(bitmap, cell), 4 * 7) << "four H's of at least seven pixels each";
    EXPECT_GT(CountColor(bitmap, cell, kRed), 0);
    // Background and ink are bounded loosely, because glyph shapes and smoothing depend on the
    // fonts installed.
    EXPECT_GT(background, area / 3);
    // Around the text cell the fill is untouched.
    EXPECT_EQ(CountColor(bitmap, RECT{0, 0, 120, 5}, kGreen), 120 * 5);
    // The strip to the left of the text, from its top row to the bottom of the bitmap: 10 columns
    // by 25 rows.
    EXPECT_EQ(CountColor(bitmap, RECT{0, 5, 10, 30}, kGreen), 10 * 25);
    // The first pixels past the cell's right and bottom edges; finding green there shows that the
    // text background ends exactly at the measured extent.
    EXPECT_EQ(bitmap.Pixel(10 + extent.cx, 5), kGreen);
    EXPECT_EQ(bitmap.Pixel(10, 5 + extent.cy), kGreen);
}

TEST(Canvas, TextOutFollowsTheFontStyle)
{
    // Bold and underlined text are judged against this count, not a fixed number, so the test does
    // not depend on the exact font.
    const int plain = GlyphPixels("HHHH", 0);
    EXPECT_GT(GlyphPixels("HHHH", fsBold), plain);
    EXPECT_GT(GlyphPixels("HHHH", fsUnderline), plain);
    EXPECT_EQ(GlyphPixels("", 0), 0);
}

TEST(Canvas, TextOutResolvesSystemColours)
{
    TBitmap bitmap;
    Prepare(bitmap, 60, 20, kGreen);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Brush.Color = clBtnFace;
    canvas.Font.Color = clWindowText;
    canvas.TextOut(0, 0, "HH");
    // The text cell starts at (0, 0), and this corner is expected to be background, not part of
    // the H.
    EXPECT_EQ(bitmap.Pixel(0, 0), GetSysColor(COLOR_BTNFACE));
    EXPECT_GT(CountColor(bitmap, RECT{0, 0, 60, 20}, GetSysColor(COLOR_WINDOWTEXT)), 0);
}

TEST(Canvas, ColorToRGB)
{
    // Plain colours pass unchanged. A value with the top bit set names a system colour by its
    // index: 0x80000001 is index 1, COLOR_BACKGROUND.
    struct Case {
        TColor color;
        COLORREF rgb;
    } cases[] = {
        {clBlack, 0},
        {clWhite, 0xFFFFFF},
        {clNavy, 0x800000},
        {0x123456, 0x123456},
        {clBtnFace, GetSysColor(COLOR_BTNFACE)},
        {clWindowText, GetSysColor(COLOR_WINDOWTEXT)},
        {0x80000001, GetSysColor(COLOR_BACKGROUND)},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorToRGB(c.color), c.rgb) << std::hex << c.color;
}

TEST(Canvas, DrawCopiesTheWholeBitmap)
{
    for (TPixelFormat format : {pf8bit, pf24bit, pf32bit}) {
        SCOPED_TRACE(testing::Message() << "format " << format);
        TBitmap source;
        source.SetPixelFormat(format);
        source.SetSize(2, 3);
        // Marking one pixel in the last row also shows whether the picture is drawn upside down.
        source.ScanLine(2)[0] = 0x40;  // pixel (0, 2): blue 0x40 (or gray 0x40)
        TBitmap target;
        Prepare(target, 5, 5, 0);
        target.Canvas()->Draw(2, 1, source);
        // The changed byte is just the blue channel in the colour formats, giving 0x40FFFF, but
        // the whole pixel in gray. Drawn at (2, 1), source pixel (0, 2) lands on target pixel (2,
        // 3).
        const std::uint32_t marked = format == pf8bit ? 0x404040u : 0x40FFFFu;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                const bool inside = x >= 2 && x < 4 && y >= 1 && y < 4;
                const std::uint32_t want = !inside ? 0u : (x == 2 && y == 3) ? marked : 0xFFFFFFu;
                EXPECT_EQ(target.Pixel(x, y), want) << x << "," << y;
            }
    }
}

// The bitmap canvas reads its own rows; it must agree with what GDI reads.
TEST(BitmapCanvas, PixelReadsWhatGdiDrew)
{
    for (TPixelFormat format : {pf24bit, pf32bit}) {
        TBitmap bitmap;
        bitmap.SetPixelFormat(format);
        bitmap.SetSize(8, 8);
        TCanvas& canvas = *bitmap.Canvas();
        canvas.Brush.Color = 0x102030;
        canvas.FillRect(RECT{2, 3, 5, 6});
        // The corners (2, 3) and (4, 5) are the first and last pixels filled; (5, 5) lies just
        // past the right edge.
        const struct {
            int x, y;
            std::uint32_t color;
        } points[] = {
            {2, 3, 0x102030}, {4, 5, 0x102030}, {5, 5, 0xFFFFFF}, {0, 0, 0xFFFFFF}, {7, 7, 0xFFFFFF},
        };
        for (const auto& p : points) {
            EXPECT_EQ(canvas.Pixel(p.x, p.y), p.color);
            EXPECT_EQ(GetPixel(canvas.Handle(), p.x, p.y), p.color);
        }
        // Outside the picture the canvas returns CLR_INVALID, as GDI's GetPixel does, whereas
        // TBitmap::Pixel raises.
        EXPECT_EQ(canvas.Pixel(-1, 0), CLR_INVALID);
        EXPECT_EQ(canvas.Pixel(8, 0), CLR_INVALID);
        EXPECT_EQ(canvas.Pixel(0, 8), CLR_INVALID);
    }
}

TEST(BitmapCanvas, GrayBitmapDrawsGrayLevels)
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf8bit);
    bitmap.SetSize(4, 2);
    bitmap.Canvas()->Brush.Color = 0x808080;
    bitmap.Canvas()->FillRect(RECT{0, 0, 2, 2});
    // In row 1, byte 1 is the last pixel filled and byte 2 the first left white. In an 8-bit row
    // the byte index is the column.
    EXPECT_EQ(bitmap.ScanLine(1)[1], 0x80);
    EXPECT_EQ(bitmap.ScanLine(1)[2], 0xFF);
    EXPECT_EQ(bitmap.Canvas()->Pixel(0, 0), 0x808080u);
}

TEST(BitmapCanvas, DrawingGoesOnAfterDormant)
{
    TBitmap bitmap;
    Prepare(bitmap, 4, 4, kRed);
    // The picture must survive this call, and the canvas must be able to draw on it again
    // afterwards.
    bitmap.Dormant();
    EXPECT_EQ(bitmap.Pixel(3, 3), kRed);
    bitmap.Canvas()->Brush.Color = kBlue;
    bitmap.Canvas()->FillRect(RECT{0, 0, 2, 4});
    EXPECT_EQ(bitmap.Pixel(0, 0), kBlue);
    EXPECT_EQ(bitmap.Pixel(3, 0), kRed);
    // A second call directly after the first, with no drawing between, must do no harm.
    bitmap.Dormant();
    bitmap.Dormant();
    EXPECT_EQ(bitmap.Canvas()->Pixel(1, 1), kBlue);
}

// Resizing or converting gives the bitmap new rows; its canvas must draw on
// those, not on the freed ones.
TEST(BitmapCanvas, FollowsTheBitmapWhenItsRowsChange)
{
    TBitmap bitmap;
    Prepare(bitmap, 2, 2, kRed);
    // This pointer is kept through the resize and the conversion below; the canvas object has to
    // stay the same one.
    TCanvas* canvas = bitmap.Canvas();
    bitmap.SetSize(6, 3);
    EXPECT_EQ(bitmap.Canvas(), canvas);
    canvas->Brush.Color = kGreen;
    // Columns 4 and 5 did not exist in the 2 x 2 bitmap, so this fill shows only if the canvas
    // draws on the new rows.
    canvas->FillRect(RECT{4, 0, 6, 3});
    EXPECT_EQ(bitmap.Pixel(0, 0), kRed);
    EXPECT_EQ(bitmap.Pixel(3, 2), 0xFFFFFFu);
    EXPECT_EQ(bitmap.Pixel(5, 2), kGreen);

    bitmap.SetPixelFormat(pf32bit);
    canvas->Brush.Color = kBlue;
    canvas->FillRect(RECT{0, 2, 1, 3});
    // New drawing and the pixels carried over by the conversion have to be there together.
    EXPECT_EQ(bitmap.Pixel(0, 2), kBlue);
    EXPECT_EQ(bitmap.Pixel(5, 2), kGreen);
    EXPECT_EQ(canvas->Pixel(5, 1), kGreen);
}

// Drawing many times with changing fonts and brushes must not pile up GDI
// objects.
TEST(Canvas, NoGdiObjectsLeakPerCall)
{
    TBitmap bitmap;
    Prepare(bitmap, 64, 20, 0);
    TCanvas& canvas = *bitmap.Canvas();
    // Draws once before counting, so that objects created at first use and then kept are part of
    // the starting number.
    canvas.TextOut(0, 0, "x");
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int i = 0; i < 300; ++i) {
        // A new brush colour in each round and a font that switches between bold and normal make
        // the canvas deal with changed settings throughout the loop.
        canvas.Brush.Color = TColor(i);
        canvas.Font.Style = i % 2 ? unsigned(fsBold) : 0u;
        canvas.FillRect(RECT{0, 0, 4, 4});
        canvas.TextOut(0, 0, "x");
    }
    const DWORD after = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    // One object lost per round would add 300, so a margin of two still catches a leak.
    EXPECT_LE(after, before + 2);
}
