// kestrune-pack: writes a data archive from named files.
//   kestrune-pack OUT.dat ENTRY...
//   ENTRY: NAME=FILE.jpg for a "bmp" entry, NAME=FILE.off for an "off"
//          entry, NAME alone for an entry without payload ("snd" and others)
#include "tools/archive_writer.h"

#include "framework/sysutils.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kestrune-pack OUT.dat [NAME=FILE | NAME]...\n");
        return 2;
    }
    const std::string out = argv[1];
    try {
        std::vector<PackEntry> entries;
        for (int i = 2; i < argc; ++i) entries.push_back(EntryFromArgument(argv[i]));
        const std::vector<std::uint8_t> bytes = BuildArchive(entries);

        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        file.close();
        if (!file) {
            std::remove(out.c_str());
            throw Exception(Format("Cannot write file %s", out.c_str()));
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "kestrune-pack: %s\n", e.Message().c_str());
        return 1;
    }
    return 0;
}
