/*
 * Appends fields to one growing byte buffer; each call returns the builder, so calls chain in the
 * order the bytes are to lie.
 */
#include "tests/support/archive_bytes.h"

#include <algorithm>
#include <cstring>

ArchiveBytes& ArchiveBytes::Int32(std::int32_t value)
{
    const auto bits = std::uint32_t(value);
    // Lowest byte first: 258 (0x0102) becomes 02 01 00 00.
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
    // A name of 64 characters or more fills the record, cut to 64, with no zero byte.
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
