// DatFile: a data archive read whole into memory. Needs no Windows.
//
// Format (little-endian, counts and lengths 32-bit signed):
//   N (at most 100), then N name records of 64 bytes (a name of at most 63
//   single-byte characters and a zero byte), then the entries' payloads back
//   to back. An entry's kind is its name after the first "." (the whole
//   name without one), compared without regard to case:
//     "bmp"  length L > 0, then L bytes of JPEG stream
//     "snd"  no payload
//     "off"  vertex count V, face count F, V x 12 bytes of vertices,
//            F x 12 bytes of face records
//     other  no payload
//   Bytes after the last payload are ignored.
#pragma once

#include "framework/bitmap.h"
#include "framework/strings.h"
#include "shared/vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Sound {};

struct Off {
    std::int32_t faceCount = 0;
    std::int32_t vertexCount = 0;
    std::vector<Vector3> vertices;
    std::vector<std::uint8_t> faces;  // faceCount records of 12 bytes
};

class DatFile {
public:
    static constexpr int MaxEntries = 100;

    // Reads the whole archive at path; raises Exception on any fault.
    explicit DatFile(const std::string& path);
    DatFile(const DatFile&) = delete;
    DatFile& operator=(const DatFile&) = delete;

    // The picture of the first entry named `name` (any case), or null when
    // there is no such entry or it is not a "bmp" entry. Owned by the DatFile.
    TBitmap* GetBitmap(const std::string& name) const;

    TStringList entryNames;
    // Slot i holds entry i's object when the entry is of that kind; every
    // other slot is empty.
    std::unique_ptr<TBitmap> entryBitmaps[MaxEntries];
    std::unique_ptr<Sound> entrySounds[MaxEntries];
    std::unique_ptr<Off> entryMeshes[MaxEntries];
};
