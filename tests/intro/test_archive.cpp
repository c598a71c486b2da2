/*
 * Builds picture archives in memory, reads and writes whole binary files, and keeps a test in a
 * folder of its own while a FreshFolder lives. Relative paths follow the current directory, so
 * entering the folder changes where later reads and writes land. Failed reads, writes and folder
 * changes raise std::runtime_error.
 */
#include "test_archive.h"

#include <windows.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

void PutInt32(std::string& out, std::int32_t value)
{
    // Lowest byte first: 300 goes out as 2C 01 00 00.
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

}  // namespace

std::string ArchiveBytes(const std::vector<ArchiveEntry>& entries)
{
    std::string out;
    PutInt32(out, static_cast<std::int32_t>(entries.size()));
    for (const ArchiveEntry& e : entries) {
        std::string record(64, '\0');
        // Overwrites only the name's length, so "logo1.bmp" keeps 55 zero bytes behind it.
        record.replace(0, e.name.size(), e.name);
        out += record;
    }
    // Pictures follow the whole name table; with two entries the first length sits at byte 132.
    for (const ArchiveEntry& e : entries) {
        PutInt32(out, static_cast<std::int32_t>(e.picture.size()));
        out += e.picture;
    }
    return out;
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string AssetPicture(const std::string& fileName)
{
    return ReadWholeFile("pictures/" + fileName);
}

FreshFolder::FreshFolder(const std::string& name)
{
    char current[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, current);
    if (length == 0 || length >= MAX_PATH) throw std::runtime_error("cannot tell the current folder");
    previous_.assign(current, length);
    // An existing folder is fine; other failures surface on entering it.
    CreateDirectoryA(name.c_str(), nullptr);
    if (!SetCurrentDirectoryA(name.c_str())) throw std::runtime_error("cannot enter " + name);
    // A rerun must not find the previous run's archive.
    DeleteFileA("logo.dat");
}

FreshFolder::~FreshFolder()
{
    SetCurrentDirectoryA(previous_.c_str());
}
