// JPEG through libjpeg(-turbo): decoding from memory into opaque RGBA.
// Corrupt or truncated input gives an empty image and a log line. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/image/image.h"

namespace lk::image {

bool looksLikeJpeg(const uint8_t* data, size_t size);
Image decodeJpeg(const uint8_t* data, size_t size);

}  // namespace lk::image
