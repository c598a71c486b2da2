// TJPEGImage: a JPEG stream held whole, decoded by libjpeg into a bitmap it
// is handed; the bitmap knows nothing of JPEG. Needs no Windows. A colour
// stream gives a pf24bit bitmap, a grayscale one a pf8bit bitmap. Decoder
// errors raise Exception "JPEG error #<n>" with libjpeg's message number.
// Decoding only: there is no encoder.
#pragma once

#include "framework/streams.h"
#include "framework/sysutils.h"

#include <cstdint>
#include <vector>

class TBitmap;

class TJPEGImage : public TObject {
public:
    // Takes the bytes from the stream's position to its end.
    void LoadFromStream(TStream& stream);
    // Decodes into the bitmap, replacing its size, format and pixels.
    void DecodeInto(TBitmap& bitmap) const;

private:
    std::vector<std::uint8_t> data_;
};
