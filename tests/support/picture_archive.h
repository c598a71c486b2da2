// Test support: data archives written by hand, and the project's pictures.
#pragma once

#include <string>
#include <vector>

struct ArchiveEntry {
    std::string name;
    std::string picture;  // a JPEG stream; stored as a "bmp" entry
};

// The archive's bytes: count, 64-byte names, then each picture's length and bytes.
std::string PictureArchive(const std::vector<ArchiveEntry>& entries);
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
// One of the intro's pictures, copied beside the test by the build (read
// it before leaving the test's folder).
std::string AssetPicture(const std::string& fileName);
// A fresh folder of this name (no "logo.dat" in it), beside the test, as
// the current directory for as long as this lives; then the one before
// again, so that the next case finds the pictures and makes its own.
class FreshFolder {
public:
    explicit FreshFolder(const std::string& name);
    ~FreshFolder();
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;

private:
    std::string previous_;
};
