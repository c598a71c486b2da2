// Test support: data archives written by hand, and the project's pictures.
#pragma once

#include <string>
#include <vector>

struct ArchiveEntry {
    std::string name;
    std::string picture;  // a JPEG stream; stored as a "bmp" entry
};

// The archive's bytes: count, 64-byte names, then each picture's length and bytes.
std::string ArchiveBytes(const std::vector<ArchiveEntry>& entries);
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
// One of the intro's pictures, copied beside the test by the build (read
// it before leaving the test's folder).
std::string AssetPicture(const std::string& fileName);
// Makes a fresh folder of this name and makes it the current directory.
void EnterFreshFolder(const std::string& name);
