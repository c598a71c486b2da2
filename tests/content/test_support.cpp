/*
 * Makes input for the content tests in memory and puts it on disk. JPEG streams come from libjpeg,
 * optionally with a patched size; the archive builder appends fields to one buffer and returns
 * itself, so calls chain in the order of the bytes. A temporary file then holds the result under a
 * random name until its object is destroyed.
 */
#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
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
    // libjpeg allocates the output buffer itself and sets out and size for good only in
    // jpeg_finish_compress. Destroying the compressor does not free that buffer, so it is copied
    // and then freed here.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    // The defaults subsample the chroma of colour pictures; factors of 1 keep each component at
    // full resolution. This has to come after jpeg_set_defaults, which would overwrite it.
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
    // The picture is one colour, so the same row serves for each scanline.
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
    // Patches the first FF C0 pair and leaves the pixel data alone, so the header can claim a size
    // the stream does not hold. Sizes are big-endian 16-bit: a height of 300 is stored as 01 2C.
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // FF C0, length (2), precision (1), height (2), width (2)
            jpeg[i + 5] = std::uint8_t(height >> 8);
            jpeg[i + 6] = std::uint8_t(height);
            jpeg[i + 7] = std::uint8_t(width >> 8);
            jpeg[i + 8] = std::uint8_t(width);
            return jpeg;
        }
    }
    throw std::runtime_error("no frame header");
}

ArchiveBytes& ArchiveBytes::Int32(std::int32_t value)
{
    const auto bits = std::uint32_t(value);
    // Lowest byte first: 258 becomes 02 01 00 00. The unsigned copy makes -1 come out as four FF
    // bytes.
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(std::uint8_t(bits >> shift));
    return *this;
}

ArchiveBytes& ArchiveBytes::Float(float value)
{
    std::int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Int32(bits);
}

ArchiveBytes& ArchiveBytes::Name(const std::string& name, std::uint8_t filler)
{
    Bytes record(64, filler);
    std::memcpy(record.data(), name.data(), std::min<std::size_t>(name.size(), 64));
    // A name of 64 bytes or more is cut to 64 and gets no zero byte; "ab" gives two letters, a
    // zero and 61 filler bytes.
    if (name.size() < 64) record[name.size()] = 0;
    return Raw(record);
}

ArchiveBytes& ArchiveBytes::Raw(const Bytes& bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ArchiveBytes& ArchiveBytes::Picture(const Bytes& jpeg)
{
    return Int32(std::int32_t(jpeg.size())).Raw(jpeg);
}

namespace {

void WriteAll(const std::string& path, const Bytes& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot create " + path);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write, and
    // a failure to flush is reported too.
    if (std::fclose(file) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace

TempFile::TempFile(const Bytes& bytes)
{
    // Random names keep test programs that run side by side apart.
    static std::random_device random;
    const auto dir = std::filesystem::temp_directory_path();
    path_ =
        (dir / ("kestrune-content-" + std::to_string(random()) + std::to_string(random()) + ".dat")).string();
    WriteAll(path_, bytes);
}

TempFile::~TempFile()
{
    std::remove(path_.c_str());
}

void TempFile::Rewrite(const Bytes& bytes) const
{
    WriteAll(path_, bytes);
}
