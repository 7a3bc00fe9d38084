// JPEG through libjpeg(-turbo): decoding from memory into opaque RGBA.
// Corrupt, truncated or over-budget input gives an empty image and the
// reason in `error`; the decoder itself does not log. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/image/image.h"
#include "engine/image/image_decoder.h"

namespace lk::image {

bool looksLikeJpeg(const uint8_t* data, size_t size);
Image decodeJpeg(const uint8_t* data, size_t size, const Budget& budget, std::string& error);

}  // namespace lk::image
