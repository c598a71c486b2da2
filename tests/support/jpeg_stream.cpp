/*
 * Encodes a picture of a single colour in memory with libjpeg, and rewrites the size stated in a
 * finished stream. The rewriting leaves the compressed data as it is, so the header can claim a
 * size that the data does not have.
 */
#include "tests/support/jpeg_stream.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

Bytes EncodeJpeg(int width, int height, int components, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);  // fixtures are valid; a failure ends the test program
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Starting from a null pointer, libjpeg allocates the buffer itself and sets out and size by
    // the time compression finishes. The buffer remains the caller's, so it is copied and then
    // freed below.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    // For colour, jpeg_set_defaults halves the chroma resolution both ways. Factors of 1 undo
    // that, and must be set after the defaults and before compression starts.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<std::uint8_t> row;
    for (int x = 0; x < width; ++x) {
        if (components == 1) {
            row.push_back(r);
        } else {
            row.push_back(r);
            row.push_back(g);
            row.push_back(b);
        }
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    Bytes bytes(out, out + size);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

Bytes WithFrameSize(Bytes jpeg, int width, int height)
{
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // FF C0, length (2), precision (1), height (2), width (2)
            jpeg[i + 5] = std::uint8_t(height >> 8);
            // The high byte comes first: a height of 300 is stored as 01 2C.
            jpeg[i + 6] = std::uint8_t(height);
            jpeg[i + 7] = std::uint8_t(width >> 8);
            jpeg[i + 8] = std::uint8_t(width);
            return jpeg;
        }
    }
    throw std::runtime_error("no frame header");
}
