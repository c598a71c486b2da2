// Byte streams: a read-only file stream and a memory stream. Needs no
// Windows. Short reads through ReadBuffer raise "Stream read error". There
// is no file stream to write with.
#pragma once

#include "framework/sysutils.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

enum class SeekOrigin { Beginning, Current, End };

class TStream : public TObject {
public:
    // Reads up to count bytes; returns how many were read.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Writes count bytes; returns how many were written.
    virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;

    std::int64_t Position() { return Seek(0, SeekOrigin::Current); }
    void SetPosition(std::int64_t position) { Seek(position, SeekOrigin::Beginning); }
    std::int64_t Size();

    // Exactly count bytes, or Exception "Stream read error".
    void ReadBuffer(void* buffer, std::size_t count);
    // Exactly count bytes, or Exception "Stream write error".
    void WriteBuffer(const void* buffer, std::size_t count);
    // Copies count bytes from source's position; raises as ReadBuffer does.
    void CopyFrom(TStream& source, std::int64_t count);
};

// A file opened for reading only, its path in UTF-8. Raises "Cannot open
// file <path>".
class TFileStream : public TStream {
public:
    explicit TFileStream(const std::string& path);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;  // always 0
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

class TMemoryStream : public TStream {
public:
    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;

private:
    std::vector<std::uint8_t> data_;
    std::size_t position_ = 0;
};
