// A temporary file of given bytes, for the tests of what reads and writes
// archives.
#pragma once

#include "tests/support/jpeg_stream.h"

#include <string>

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
