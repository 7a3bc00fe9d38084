// Decodes an image of either format by its leading bytes; reads files.
// Failures give an empty image and a log line. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/image.h"

namespace lk::image {

// Straight-alpha RGBA from PNG or JPEG bytes.
Image decodeImage(const uint8_t* data, size_t size);
Image decodeImage(const std::vector<uint8_t>& bytes);
// Reads the whole file and decodes it; a missing file logs and gives empty.
Image decodeImageFile(const std::string& path);
// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`, so readers never see a half-written file. False on failure.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace lk::image
