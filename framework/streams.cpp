// The streams' exact reads, writes and copies, the file stream over the C
// library's FILE, and the memory stream over a byte vector.
#include "framework/streams.h"

#ifdef _WIN32
#include "framework/wide_text.h"
#endif

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

Exception SeekError()
{
    return Exception("Stream seek error");
}

// The position that offset from origin names, given the current position
// and the size; raises when it lies before the start or overflows.
std::int64_t Target(std::int64_t offset, SeekOrigin origin, std::int64_t current, std::int64_t size)
{
    std::int64_t base = 0;
    switch (origin) {
    case SeekOrigin::Beginning: base = 0; break;
    case SeekOrigin::Current: base = current; break;
    case SeekOrigin::End: base = size; break;
    }
    if (offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset) throw SeekError();
    const std::int64_t target = base + offset;
    if (target < 0) throw SeekError();
    return target;
}

}  // namespace

// --- TStream

std::int64_t TStream::Size()
{
    const std::int64_t position = Position();
    const std::int64_t size = Seek(0, SeekOrigin::End);
    Seek(position, SeekOrigin::Beginning);
    return size;
}

void TStream::ReadBuffer(void* buffer, std::size_t count)
{
    if (count != 0 && Read(buffer, count) != count) throw Exception("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::size_t count)
{
    if (count != 0 && Write(buffer, count) != count) throw Exception("Stream write error");
}

void TStream::CopyFrom(TStream& source, std::int64_t count)
{
    if (count < 0) throw Exception("Stream read error");
    // Bounded chunks: a count taken from a damaged file costs no more memory
    // than the bytes that actually arrive.
    constexpr std::size_t kChunk = 64 * 1024;
    std::uint8_t chunk[kChunk];
    while (count > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(count, kChunk));
        source.ReadBuffer(chunk, n);
        WriteBuffer(chunk, n);
        count -= static_cast<std::int64_t>(n);
    }
}

// --- TFileStream

namespace {

int SeekFile(std::FILE* file, std::int64_t position)
{
#ifdef _WIN32
    return _fseeki64(file, position, SEEK_SET);
#else
    return fseeko(file, static_cast<off_t>(position), SEEK_SET);
#endif
}

std::int64_t TellFile(std::FILE* file)
{
#ifdef _WIN32
    return _ftelli64(file);
#else
    return ftello(file);
#endif
}

std::int64_t FileSize(std::FILE* file)
{
    const std::int64_t position = TellFile(file);
#ifdef _WIN32
    const int failed = _fseeki64(file, 0, SEEK_END);
#else
    const int failed = fseeko(file, 0, SEEK_END);
#endif
    const std::int64_t size = failed ? -1 : TellFile(file);
    SeekFile(file, position);
    if (size < 0) throw SeekError();
    return size;
}

}  // namespace

namespace {

// The path is UTF-8. Windows opens it through the wide call, so that a
// folder name outside the ANSI code page is found.
std::FILE* OpenForReading(const std::string& path)
{
#ifdef _WIN32
    return _wfopen(WideText(path).c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

}  // namespace

TFileStream::TFileStream(const std::string& path) : file_(OpenForReading(path))
{
    if (!file_) throw Exception("Cannot open file " + path);
}

TFileStream::~TFileStream() = default;

std::size_t TFileStream::Read(void* buffer, std::size_t count)
{
    if (count == 0) return 0;
    return std::fread(buffer, 1, count, file_.get());
}

std::size_t TFileStream::Write(const void*, std::size_t)
{
    return 0;
}

std::int64_t TFileStream::Seek(std::int64_t offset, SeekOrigin origin)
{
    const std::int64_t current = TellFile(file_.get());
    if (current < 0) throw SeekError();
    if (origin == SeekOrigin::Current && offset == 0) return current;
    const std::int64_t size = origin == SeekOrigin::End ? FileSize(file_.get()) : 0;
    const std::int64_t target = Target(offset, origin, current, size);
    if (SeekFile(file_.get(), target) != 0) throw SeekError();
    return target;
}

// --- TMemoryStream

std::size_t TMemoryStream::Read(void* buffer, std::size_t count)
{
    if (position_ >= data_.size()) return 0;
    const std::size_t n = std::min(count, data_.size() - position_);
    std::memcpy(buffer, data_.data() + position_, n);
    position_ += n;
    return n;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count)
{
    if (count == 0) return 0;
    if (count > data_.max_size() || position_ > data_.max_size() - count) return 0;
    const std::size_t end = position_ + count;
    // Writing past the end after a seek there fills the gap with zeros.
    if (end > data_.size()) data_.resize(end);
    std::memcpy(data_.data() + position_, buffer, count);
    position_ = end;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, SeekOrigin origin)
{
    const std::int64_t target =
        Target(offset, origin, static_cast<std::int64_t>(position_), static_cast<std::int64_t>(data_.size()));
    position_ = static_cast<std::size_t>(target);
    return target;
}
