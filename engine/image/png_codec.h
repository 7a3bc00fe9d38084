// PNG decoding through libpng, from memory into straight-alpha RGBA, and
// encoding of straight-alpha RGBA through PngWriter (png_writer.h). Corrupt
// or truncated input gives an empty image and a log line, never a read past
// the buffer. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/image/image.h"

namespace lk::image {

bool looksLikePng(const uint8_t* data, size_t size);
Image decodePng(const uint8_t* data, size_t size);
// Straight-alpha RGBA with its alpha channel; empty when the image is empty.
std::vector<uint8_t> encodePng(const Image& image);

}  // namespace lk::image
