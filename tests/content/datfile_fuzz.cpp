// libFuzzer target for the archive reader. DatFile reads from a path, so
// each input is written to one temporary file and read from there. An
// Exception is the reader's proper answer to a bad archive; anything else
// (a crash, a sanitizer report, a leak, another exception) is a finding.
#include "content/datfile.h"

#include "framework/bitmap.h"
#include "framework/sysutils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

class InputFile {
public:
    InputFile()
    {
        // A memory-backed folder where the system has one: a disk-backed
        // temporary folder makes every run wait on the file system.
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::is_directory("/dev/shm", error)
                                                 ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
        std::string name = (folder / "kestrune-fuzz-XXXXXX").string();
        const int fd = mkstemp(name.data());
        if (fd < 0) std::abort();
        close(fd);
        path_ = name;
    }
    ~InputFile() { std::remove(path_.c_str()); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::string& Write(const std::uint8_t* data, std::size_t size)
    {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
        return path_;
    }

private:
    std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputFile input;
    try {
        const DatFile dat(input.Write(data, size));
        for (int i = 0; i < dat.entryNames.Count(); ++i) {
            const TBitmap* bitmap = dat.GetBitmap(dat.entryNames[i]);
            if (bitmap && bitmap->Width() > 0 && bitmap->Height() > 0)
                (void)bitmap->ScanLine(bitmap->Height() - 1)[0];
        }
    } catch (const Exception&) {}
    return 0;
}
