// TJPEGImage over libjpeg.
//
// libjpeg reports a fatal error by calling error_exit, which must not
// return. Ours longjmps back to the setjmp of the phase that was running.
// Each phase is a small function whose frame holds no object with a
// destructor, so the jump never skips one; the decompressor itself lives in
// an RAII holder in the caller, and the Exception is thrown only after the
// jump has landed and the phase has returned.
#include "framework/jpeg.h"

#include "framework/bitmap.h"

#include <csetjmp>
#include <cstdio>
#include <utility>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// Pictures larger than this are refused before anything is allocated for
// them: no texture can be this large, and the bitmap's row arithmetic stays
// far inside 32 bits.
constexpr unsigned MaxSide = 16384;
constexpr unsigned long long MaxPixels = 1ull << 25;  // 32 Mpx, 96 MiB at 24 bits

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf landing;
};

[[noreturn]] void JumpOut(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->landing, 1);
}

// Warnings (corrupt data that libjpeg recovers from) are not shown.
void Silence(j_common_ptr) {}

struct Decompressor {
    Decompressor()
    {
        cinfo.err = jpeg_std_error(&errors.pub);
        errors.pub.error_exit = JumpOut;
        errors.pub.output_message = Silence;
    }
    ~Decompressor() { jpeg_destroy_decompress(&cinfo); }  // safe on a half-made struct
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
};

// The phases. Each returns false when libjpeg raised an error; its message
// number is then in errors.pub.msg_code.
bool ReadHeader(Decompressor* d, const unsigned char* data, unsigned long size)
{
    if (setjmp(d->errors.landing)) return false;
    jpeg_create_decompress(&d->cinfo);
    jpeg_mem_src(&d->cinfo, data, size);
    jpeg_read_header(&d->cinfo, TRUE);
    if (d->cinfo.jpeg_color_space == JCS_GRAYSCALE) {
        d->cinfo.out_color_space = JCS_GRAYSCALE;
    } else {
#ifdef JCS_EXTENSIONS
        d->cinfo.out_color_space = JCS_EXT_BGR;  // the bitmap's byte order
#else
        d->cinfo.out_color_space = JCS_RGB;
#endif
    }
    jpeg_calc_output_dimensions(&d->cinfo);
    return true;
}

bool ReadScanlines(Decompressor* d, JSAMPROW* rows, JDIMENSION count)
{
    if (setjmp(d->errors.landing)) return false;
    jpeg_start_decompress(&d->cinfo);
    while (d->cinfo.output_scanline < count) {
        jpeg_read_scanlines(&d->cinfo, rows + d->cinfo.output_scanline, count - d->cinfo.output_scanline);
    }
    jpeg_finish_decompress(&d->cinfo);
    return true;
}

[[noreturn]] void Fail(int code)
{
    throw Exception(Format("JPEG error #%d", code));
}

}  // namespace

void TJPEGImage::LoadFromStream(TStream& stream)
{
    const std::int64_t left = stream.Size() - stream.Position();
    data_.assign(left > 0 ? std::size_t(left) : 0, 0);
    if (!data_.empty()) stream.ReadBuffer(data_.data(), data_.size());
}

void TJPEGImage::DecodeInto(TBitmap& bitmap) const
{
    Decompressor d;
    if (!ReadHeader(&d, data_.data(), static_cast<unsigned long>(data_.size()))) Fail(d.errors.pub.msg_code);

    const JDIMENSION width = d.cinfo.output_width;
    const JDIMENSION height = d.cinfo.output_height;
    if (width > MaxSide || height > MaxSide || static_cast<unsigned long long>(width) * height > MaxPixels)
        Fail(JERR_IMAGE_TOO_BIG);
    const bool gray = d.cinfo.out_color_space == JCS_GRAYSCALE;
    if (d.cinfo.output_components != (gray ? 1 : 3)) Fail(JERR_BAD_J_COLORSPACE);

    bitmap.SetSize(0, 0);  // nothing of the old picture needs keeping
    bitmap.SetPixelFormat(gray ? pf8bit : pf24bit);
    bitmap.SetSize(int(width), int(height));
    std::vector<JSAMPROW> rows(height);
    for (JDIMENSION y = 0; y < height; ++y) rows[y] = bitmap.ScanLine(int(y));

    if (!ReadScanlines(&d, rows.data(), height)) Fail(d.errors.pub.msg_code);

#ifndef JCS_EXTENSIONS
    if (!gray) {
        for (JSAMPROW row : rows)
            for (JDIMENSION x = 0; x < width; ++x) std::swap(row[3 * x], row[3 * x + 2]);
    }
#endif
}
