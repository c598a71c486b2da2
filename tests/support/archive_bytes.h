// Archive bytes put together field by field, for the tests of what reads and
// writes archives.
#pragma once

#include "tests/support/jpeg_stream.h"

#include <cstdint>
#include <string>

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
