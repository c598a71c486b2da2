// Fixtures for the content tests: small JPEG streams made with libjpeg's
// encoder, archive bytes put together field by field, and temporary files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A JPEG stream of width x height pixels of one colour (components 3) or
// one gray level (components 1), at quality 100 without subsampling.
Bytes EncodeJpeg(int width, int height, int components, std::uint8_t r, std::uint8_t g, std::uint8_t b);

// Rewrites the size in a JPEG stream's frame header (SOF0).
Bytes WithFrameSize(Bytes jpeg, int width, int height);

// Archive bytes, field by field, in the archive's little-endian layout.
class ArchiveBytes {
public:
    ArchiveBytes& Int32(std::int32_t value);
    ArchiveBytes& Float(float value);
    // A 64-byte name record: the name, a zero byte, then `filler` bytes.
    ArchiveBytes& Name(const std::string& name, std::uint8_t filler = 0);
    ArchiveBytes& Raw(const Bytes& bytes);
    // A "bmp" payload: the stream's length, then the stream.
    ArchiveBytes& Picture(const Bytes& jpeg);
    const Bytes& Get() const { return bytes_; }

private:
    Bytes bytes_;
};

// A file in the system's temporary folder holding the given bytes, removed
// when the object goes.
class TempFile {
public:
    explicit TempFile(const Bytes& bytes);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& Path() const { return path_; }
    void Rewrite(const Bytes& bytes) const;

private:
    std::string path_;
};
