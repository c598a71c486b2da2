// TJPEGImage: pixel formats and byte order of decoded pictures, and libjpeg's
// errors turned into Exceptions that carry its message number.
#include "framework/jpeg.h"

#include "framework/bitmap.h"
#include "framework/streams.h"
#include "framework/sysutils.h"
#include "tests/support/jpeg_stream.h"

#include <gtest/gtest.h>

#include <jerror.h>

namespace {

// Decodes the bytes from offset skip into the bitmap. Loading and decoding share this one call, so
// a test for an error need not know which of the two raises it.
void Decode(const Bytes& jpeg, TBitmap& bitmap, std::size_t skip = 0)
{
    TMemoryStream stream;
    if (!jpeg.empty()) stream.WriteBuffer(jpeg.data(), jpeg.size());
    // Writing leaves the position at the end, where the decoder would find no data.
    stream.SetPosition(std::int64_t(skip));
    TJPEGImage image;
    image.LoadFromStream(stream);
    image.DecodeInto(bitmap);
}

TEST(JpegImage, ColourGives24BitBlueGreenRedRows)
{
    TBitmap bitmap;
    // Nine pixels take 27 bytes, which pad to 28, and reach past JPEG's first 8-pixel block. JPEG
    // is lossy, hence the tolerances below.
    Decode(EncodeJpeg(9, 3, 3, 250, 120, 10), bitmap);
    ASSERT_EQ(bitmap.PixelFormat(), pf24bit);
    ASSERT_EQ(bitmap.Width(), 9);
    ASSERT_EQ(bitmap.Height(), 3);
    for (int y = 0; y < 3; ++y) {
        const std::uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < 9; ++x) {
            EXPECT_NEAR(row[3 * x + 0], 10, 3);   // blue
            EXPECT_NEAR(row[3 * x + 1], 120, 3);  // green
            EXPECT_NEAR(row[3 * x + 2], 250, 3);  // red
        }
    }
}

TEST(JpegImage, GrayscaleGives8BitRows)
{
    TBitmap bitmap;
    Decode(EncodeJpeg(5, 4, 1, 77, 0, 0), bitmap);
    ASSERT_EQ(bitmap.PixelFormat(), pf8bit);
    ASSERT_EQ(bitmap.Width(), 5);
    ASSERT_EQ(bitmap.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_NEAR(bitmap.ScanLine(y)[x], 77, 2);
}

TEST(JpegImage, ReplacesTheBitmapsFormerPicture)
{
    TBitmap bitmap;
    // Starts with another format and a larger size, so both have to be replaced.
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(40, 40);
    Decode(EncodeJpeg(3, 2, 3, 0, 0, 0), bitmap);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 2);
    // The whole colour is compared as one number, so the margin of 6 is for red only: a green of 1
    // would already add 256.
    EXPECT_NEAR(int(bitmap.Pixel(2, 1) & 0xFFFFFF), 0, 6);
}

TEST(JpegImage, TakesTheStreamFromItsPosition)
{
    // Three bytes that are no JPEG start; decoding from offset 0 would fail on them.
    Bytes bytes = {1, 2, 3};
    const Bytes jpeg = EncodeJpeg(4, 4, 3, 9, 9, 9);
    bytes.insert(bytes.end(), jpeg.begin(), jpeg.end());
    TBitmap bitmap;
    Decode(bytes, bitmap, 3);
    EXPECT_EQ(bitmap.Width(), 4);
}

TEST(JpegImage, DecoderErrorsCarryLibjpegsMessageNumber)
{
    const Bytes good = EncodeJpeg(8, 8, 3, 1, 2, 3);
    // The expected codes come from jerror.h, so they match the libjpeg the test is built with. The
    // oversized cases only declare their size in the header of a small real picture. 16000 x 16000
    // is refused although both sides are below 16385, so the pixel count has a limit of its own.
    struct Case {
        const char* what;
        Bytes jpeg;
        int code;
    };
    const Case cases[] = {
        {"no bytes", {}, JERR_INPUT_EMPTY},
        {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, JERR_NO_SOI},
        {"only the start marker", {0xFF, 0xD8}, JERR_NO_IMAGE},
        {"zero width", WithFrameSize(good, 0, 8), JERR_EMPTY_IMAGE},
        {"too wide for a texture", WithFrameSize(good, 16385, 8), JERR_IMAGE_TOO_BIG},
        {"too many pixels", WithFrameSize(good, 16000, 16000), JERR_IMAGE_TOO_BIG},
        {"largest size libjpeg allows", WithFrameSize(good, 65500, 65500), JERR_IMAGE_TOO_BIG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBitmap bitmap;
        try {
            Decode(c.jpeg, bitmap);
            ADD_FAILURE() << "decoded without an error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "JPEG error #" + std::to_string(c.code));
        }
    }
}

TEST(JpegImage, TruncatedDataStillGivesTheWholePicture)
{
    // libjpeg pads a stream that ends early and warns; warnings are no errors.
    const Bytes good = EncodeJpeg(32, 32, 3, 50, 60, 70);
    std::size_t scan = 0;  // the start-of-scan marker; the entropy data follows its header
    while (scan + 1 < good.size() && !(good[scan] == 0xFF && good[scan + 1] == 0xDA)) ++scan;
    // The two bytes after the marker hold the header's length, high byte first, and count
    // themselves. For three colour components that is 12, so the cut falls at scan + 16 and keeps
    // two bytes of entropy data.
    const std::size_t cut = scan + 2 + (good[scan + 2] << 8 | good[scan + 3]) + 2;
    // The last two bytes are the end marker; cutting before them makes sure that picture data is
    // really missing.
    ASSERT_LT(cut, good.size() - 2);
    TBitmap bitmap;
    Decode(Bytes(good.begin(), good.begin() + std::ptrdiff_t(cut)), bitmap);
    EXPECT_EQ(bitmap.Width(), 32);
    EXPECT_EQ(bitmap.Height(), 32);
}

}  // namespace
