/*
 * Keeps a file in the temporary folder for as long as its object lives; the constructor and
 * Rewrite share WriteAll, which throws when the bytes cannot be written in full.
 */
#include "tests/support/temp_file.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace {

void WriteAll(const std::string& path, const Bytes& bytes)
{
    // Mode "wb" empties an existing file, so a shorter rewrite leaves no old tail.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot create " + path);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may fail to reach the file only at fclose, which stands first so that it also
    // runs after a short write.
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
