// Writing data archives: the entries' payloads and the archive around them.
// The layout is the one DatFile reads (content/datfile.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PackEntry {
    std::string name;
    std::vector<std::uint8_t> payload;  // the bytes after the name records
};

// The payload of a "bmp" entry: its length, then the JPEG stream. Raises
// Exception unless the stream decodes to a colour picture.
std::vector<std::uint8_t> BitmapPayload(const std::vector<std::uint8_t>& jpeg);

// The payload of an "off" entry from a mesh in the text OFF format:
//   [OFF]  V F E  then V lines "x y z"  then F lines "3 a b c"
// ("#" starts a comment). Faces are triangles; each face record holds the
// three vertex indices as 32-bit integers. Raises Exception on bad text.
std::vector<std::uint8_t> MeshPayload(const std::string& offText);

// An entry from a command-line argument: NAME for an entry without payload
// ("snd" and other kinds), NAME=FILE for a "bmp" entry (a JPEG file) or an
// "off" entry (an OFF text file). Raises Exception on a mismatch.
PackEntry EntryFromArgument(const std::string& argument);

// The whole archive. Raises Exception for more than 100 entries, or a name
// that is longer than 63 characters or holds a zero byte.
std::vector<std::uint8_t> BuildArchive(const std::vector<PackEntry>& entries);
