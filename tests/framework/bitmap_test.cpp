/*
 * Builds small TBitmap pictures, changes their format, size or raw row bytes, and compares what
 * ScanLine and Pixel then give. Two byte orders meet here: a colour row holds blue, green, red by
 * rising address, while Pixel returns 0x00BBGGRR with red in the low byte. Put translates from the
 * second to the first, so a colour put in comes back from Pixel unchanged, except that a gray
 * bitmap keeps one byte of it. Area that a resize adds is expected to be white.
 */
#include "framework/bitmap.h"
#include "framework/sysutils.h"
#include "tests/support/exception_message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Any format other than the 8-bit and 24-bit ones counts as four bytes, which fits here because
// pf32bit is the only other one the tests use.
int BytesPerPixel(TPixelFormat format)
{
    return format == pf8bit ? 1 : format == pf24bit ? 3 : 4;
}

// Sets pixel (x, y) from a 0x00BBGGRR colour (gray: its red byte).
void Put(TBitmap& bitmap, int x, int y, std::uint32_t color)
{
    std::uint8_t* p = bitmap.ScanLine(y) + x * BytesPerPixel(bitmap.PixelFormat());
    if (bitmap.PixelFormat() == pf8bit) {
        p[0] = std::uint8_t(color);
        return;
    }
    // Blue sits in the colour's high byte but comes first in the row: 0x405080 is stored as 0x40,
    // 0x50, 0x80. The fourth byte of a 32-bit pixel keeps its former value.
    p[0] = std::uint8_t(color >> 16);
    p[1] = std::uint8_t(color >> 8);
    p[2] = std::uint8_t(color);
}

// A colour that differs in each channel for every pixel of a small picture.
std::uint32_t Pattern(int x, int y)
{
    // Pattern(1, 0) is 0x112335 and Pattern(2, 1) is 0x193147. At the sizes used here no channel
    // carries into the next.
    return std::uint32_t(0x102030 + x * 0x010305 + y * 0x070b0d);
}

void FillPattern(TBitmap& bitmap)
{
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) Put(bitmap, x, y, Pattern(x, y));
}

// Looks at the pixel bytes only, not at the padding after them. A failed ASSERT_EQ leaves just
// this helper, so the calling test carries on.
void ExpectAllBytes(const TBitmap& bitmap, std::uint8_t value)
{
    const int rowBytes = bitmap.Width() * BytesPerPixel(bitmap.PixelFormat());
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* row = bitmap.ScanLine(y);
        for (int i = 0; i < rowBytes; ++i) ASSERT_EQ(row[i], value) << "row " << y << " byte " << i;
    }
}

}  // namespace

TEST(Bitmap, NewBitmapIsEmpty24Bit)
{
    TBitmap bitmap;
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.BytesPerScanLine(), 0);
}

TEST(Bitmap, RowsArePaddedToWholeWordsAndStartWhite)
{
    // The stride is the row's bytes rounded up to a multiple of four: five 24-bit pixels take 15
    // bytes and get 16, four take 12 and stay at 12, and no pixels take none.
    struct Case {
        TPixelFormat format;
        int width;
        int stride;
    } cases[] = {
        {pf8bit, 1, 4},   {pf8bit, 4, 4},   {pf8bit, 5, 8},  {pf24bit, 1, 4},  {pf24bit, 2, 8},
        {pf24bit, 4, 12}, {pf24bit, 5, 16}, {pf32bit, 1, 4}, {pf32bit, 3, 12}, {pf24bit, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " width " << c.width);
        TBitmap bitmap;
        bitmap.SetPixelFormat(c.format);
        bitmap.SetSize(c.width, 3);
        EXPECT_EQ(bitmap.BytesPerScanLine(), c.stride);
        ExpectAllBytes(bitmap, 0xFF);
        // A bitmap of width 0 has no last pixel, so reading one would raise.
        if (c.width > 0) {
            // Rows follow each other at the padded distance.
            EXPECT_EQ(bitmap.ScanLine(2) - bitmap.ScanLine(0), 2 * c.stride);
            EXPECT_EQ(bitmap.Pixel(c.width - 1, 2), 0xFFFFFFu);
        }
    }
}

TEST(Bitmap, PixelIsRedGreenBlueFromTheLowByte)
{
    TBitmap color;
    color.SetSize(2, 2);
    std::uint8_t* p = color.ScanLine(1) + 3;  // pixel (1, 1): blue 1, green 2, red 3
    p[0] = 1;
    p[1] = 2;
    p[2] = 3;
    EXPECT_EQ(color.Pixel(1, 1), 0x010203u);
    EXPECT_EQ(color.Pixel(0, 1), 0xFFFFFFu);

    TBitmap wide;
    wide.SetPixelFormat(pf32bit);
    wide.SetSize(2, 1);
    std::uint8_t* q = wide.ScanLine(0) + 4;
    // The fourth byte is set to something odd to show that it does not reach Pixel's result.
    q[0] = 0x40, q[1] = 0x50, q[2] = 0x60, q[3] = 0x99;
    EXPECT_EQ(wide.Pixel(1, 0), 0x405060u);

    TBitmap gray;
    gray.SetPixelFormat(pf8bit);
    gray.SetSize(3, 1);
    // Pixel repeats the one gray byte in all three channels.
    gray.ScanLine(0)[2] = 0x7A;
    EXPECT_EQ(gray.Pixel(2, 0), 0x7A7A7Au);
}

TEST(Bitmap, ResizeKeepsTheCommonAreaAndFillsWhite)
{
    for (TPixelFormat format : {pf8bit, pf24bit, pf32bit}) {
        SCOPED_TRACE(testing::Message() << "format " << format);
        TBitmap bitmap;
        bitmap.SetPixelFormat(format);
        bitmap.SetSize(3, 2);
        FillPattern(bitmap);
        const TPixelFormat f = format;
        // What Pixel should give for a pattern pixel. Put keeps only the low byte in a gray
        // bitmap, so Pattern(1, 0), 0x112335, comes back as 0x353535.
        auto expected = [f](int x, int y) {
            const std::uint32_t c = Pattern(x, y);
            return f == pf8bit ? (c & 0xFF) * 0x010101u : c;
        };

        // Growing in both directions changes the row length too, so the old rows have to be copied
        // one by one to their new places.
        bitmap.SetSize(5, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(bitmap.Pixel(x, y), x < 3 && y < 2 ? expected(x, y) : 0xFFFFFFu) << x << "," << y;

        bitmap.SetSize(2, 1);
        EXPECT_EQ(bitmap.Width(), 2);
        EXPECT_EQ(bitmap.Height(), 1);
        EXPECT_EQ(bitmap.Pixel(0, 0), expected(0, 0));
        EXPECT_EQ(bitmap.Pixel(1, 0), expected(1, 0));

        // Going through an empty bitmap drops the picture: the pixel that comes back is white, not
        // the old one.
        bitmap.SetSize(0, 0);
        bitmap.SetSize(1, 1);
        EXPECT_EQ(bitmap.Pixel(0, 0), 0xFFFFFFu);
    }
}

TEST(Bitmap, FormatChangesConvertPixels)
{
    // Red, green, blue, black, white and a mixed colour, as 0x00BBGGRR.
    const std::uint32_t colors[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x000000, 0xFFFFFF, 0x405080};
    // Their BT.601 luminance: 0.299 R + 0.587 G + 0.114 B, rounded.
    const std::uint32_t grays[] = {76, 150, 29, 0, 255, 93};
    struct Case {
        TPixelFormat from, to;
    } cases[] = {
        {pf24bit, pf32bit}, {pf32bit, pf24bit}, {pf24bit, pf8bit},
        {pf32bit, pf8bit},  {pf8bit, pf24bit},  {pf8bit, pf32bit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
        TBitmap bitmap;
        bitmap.SetPixelFormat(c.from);
        bitmap.SetSize(6, 2);
        // Only row 1 gets the colours. Row 0 stays white, so the checks also catch rows that mix
        // during conversion. A gray source is given the gray values, since it could not hold the
        // colours.
        for (int x = 0; x < 6; ++x) Put(bitmap, x, 1, c.from == pf8bit ? grays[x] : colors[x]);
        bitmap.SetPixelFormat(c.to);
        ASSERT_EQ(bitmap.PixelFormat(), c.to);
        // Six pixels take 18 bytes in 24 bits and are padded to 20; in 8 bits 6 become 8, and in
        // 32 bits 24 stay 24.
        EXPECT_EQ(bitmap.BytesPerScanLine(), (6 * BytesPerPixel(c.to) + 3) / 4 * 4);
        for (int x = 0; x < 6; ++x) {
            // A gray format at either end leaves only the luminance. For 0x405080, red 128, green
            // 80 and blue 64 give 92.5, rounded to 93, so Pixel returns 0x5D5D5D.
            const std::uint32_t want = c.to == pf8bit || c.from == pf8bit ? grays[x] * 0x010101u : colors[x];
            EXPECT_EQ(bitmap.Pixel(x, 1), want) << "pixel " << x;
            EXPECT_EQ(bitmap.Pixel(x, 0), 0xFFFFFFu) << "pixel " << x;
        }
    }
}

TEST(Bitmap, BadSizesRaiseAndLeaveThePictureAlone)
{
    // The large sizes go past 32-bit arithmetic. A gray row of 2147483647 pixels pads to
    // 2147483648 bytes, and two such rows make 2 to the power 32, which would wrap to 0 in 32 bits
    // and look like a tiny picture.
    struct Case {
        int width, height;
        TPixelFormat format;
        const char* message;
    } cases[] = {
        {-1, 5, pf24bit, "Invalid bitmap size (-1 x 5)"},
        {5, -1, pf24bit, "Invalid bitmap size (5 x -1)"},
        {100000, 100000, pf32bit, "Bitmap too large (100000 x 100000)"},
        {2147483647, 2, pf8bit, "Bitmap too large (2147483647 x 2)"},
        {2, 2147483647, pf32bit, "Bitmap too large (2 x 2147483647)"},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        bitmap.SetPixelFormat(c.format);
        bitmap.SetSize(2, 2);
        // A picture is in place first, so that a failed resize has something to damage.
        FillPattern(bitmap);
        EXPECT_EQ(MessageOf([&] { bitmap.SetSize(c.width, c.height); }), c.message);
        EXPECT_EQ(bitmap.Width(), 2);
        EXPECT_EQ(bitmap.Height(), 2);
        // Only the low byte is compared, because that is all a gray bitmap keeps of the pattern.
        EXPECT_EQ(bitmap.Pixel(1, 1) & 0xFF, Pattern(1, 1) & 0xFF);
    }
}

TEST(Bitmap, RowAndPixelAccessOutsideRaises)
{
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    // Row access through a const reference has to be range checked as well.
    const TBitmap& constant = bitmap;
    EXPECT_EQ(MessageOf([&] { bitmap.ScanLine(-1); }), "Scan line index out of range (-1)");
    EXPECT_EQ(MessageOf([&] { bitmap.ScanLine(2); }), "Scan line index out of range (2)");
    EXPECT_EQ(MessageOf([&] { constant.ScanLine(2); }), "Scan line index out of range (2)");
    struct Case {
        // The nearest positions outside a 3 x 2 picture, one beyond each edge.
        int x, y;
    } outside[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 2}};
    for (const Case& c : outside)
        EXPECT_EQ(MessageOf([&] { bitmap.Pixel(c.x, c.y); }),
                  Format("Pixel out of range (%d, %d)", c.x, c.y));
    // Without rows even index 0 is out of range.
    TBitmap empty;
    EXPECT_EQ(MessageOf([&] { empty.ScanLine(0); }), "Scan line index out of range (0)");
}
