/*
 * Builds picture archives in memory, reads and writes whole files byte for byte, and moves the
 * process into a folder of its own while a FreshFolder lives. The current directory is shared by
 * the whole process, so relative paths used elsewhere change their meaning with it.
 */
#include "tests/support/picture_archive.h"

#include "tests/support/archive_bytes.h"

#include <windows.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::string PictureArchive(const std::vector<ArchiveEntry>& entries)
{
    ArchiveBytes archive;
    archive.Int32(static_cast<std::int32_t>(entries.size()));
    // The names come first and the pictures after them in the same order, so only its position
    // ties a picture to its name.
    for (const ArchiveEntry& e : entries) archive.Name(e.name);
    for (const ArchiveEntry& e : entries) archive.Picture(Bytes(e.picture.begin(), e.picture.end()));
    return std::string(archive.Get().begin(), archive.Get().end());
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
    // When the buffer is too small the call returns the size it needs instead of failing with 0,
    // hence the second test.
    if (length == 0 || length >= MAX_PATH) throw std::runtime_error("cannot tell the current folder");
    previous_.assign(current, length);
    // The result is not checked because the folder may exist from an earlier run; entering it is
    // the real test.
    CreateDirectoryA(name.c_str(), nullptr);
    if (!SetCurrentDirectoryA(name.c_str())) throw std::runtime_error("cannot enter " + name);
    DeleteFileA("logo.dat");
}

FreshFolder::~FreshFolder()
{
    SetCurrentDirectoryA(previous_.c_str());
}
