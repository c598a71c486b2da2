// Small JPEG streams made with libjpeg's encoder, for the tests of the
// readers that decode them.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A JPEG stream of width x height pixels of one colour (components 3) or
// one gray level (components 1), at quality 100 without subsampling.
Bytes EncodeJpeg(int width, int height, int components, std::uint8_t r, std::uint8_t g, std::uint8_t b);

// Rewrites the size in a JPEG stream's frame header (SOF0).
Bytes WithFrameSize(Bytes jpeg, int width, int height);
