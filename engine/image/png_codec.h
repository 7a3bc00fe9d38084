// PNG through libpng: decoding from memory into straight-alpha RGBA, and
// encoding RGBA (straight alpha) with its alpha channel. Corrupt, truncated
// or over-budget input gives an empty image and the reason in `error`,
// never a read past the buffer; the decoders themselves do not log. Any
// thread.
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
// Empty result when the image is empty or libpng fails.
std::vector<uint8_t> encodePng(const Image& image);

}  // namespace lk::image
