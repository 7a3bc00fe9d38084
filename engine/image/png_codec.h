// PNG decoding through libpng, from memory into straight-alpha RGBA, and
// encoding of straight-alpha RGBA through PngWriter (png_writer.h). Corrupt,
// truncated or over-budget input gives an empty image and the reason in
// `error`, never a read past the buffer; the decoder itself does not log.
// Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/image.h"
#include "engine/image/image_decoder.h"

namespace lk::image {

bool looksLikePng(const uint8_t* data, size_t size);
Image decodePng(const uint8_t* data, size_t size, const Budget& budget, std::string& error);
// Straight-alpha RGBA with its alpha channel; empty when the image is empty.
std::vector<uint8_t> encodePng(const Image& image);

}  // namespace lk::image
