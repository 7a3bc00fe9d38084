// Decodes an image of either format by its leading bytes; reads files
// through the engine's file service. Every use names a budget, the largest
// picture it accepts: the header is checked against it before any pixel
// memory is taken, so a small file announcing a huge picture costs nothing.
// Failures (unreadable, unknown, corrupt, over budget) give an empty image,
// the reason in `error` when asked, and one log line; nothing is thrown.
// Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/image.h"

namespace lk::image {

// The largest width and height one use of an image accepts, in pixels.
struct Budget {
    int maxWidth = 0;
    int maxHeight = 0;
    bool allows(uint64_t width, uint64_t height) const {
        return width > 0 && height > 0 && width <= static_cast<uint64_t>(maxWidth) &&
               height <= static_cast<uint64_t>(maxHeight);
    }
    // The most bytes an encoded file within the budget can reasonably take:
    // uncompressed pixels twice over, plus room for metadata.
    size_t maxFileBytes() const {
        return static_cast<size_t>(maxWidth) * static_cast<size_t>(maxHeight) * 8 + (size_t{1} << 20);
    }
};

// Pictures and sheet pages shipped with the game: the largest is about 2000
// pixels on its longer side, so twice that is room to grow.
constexpr Budget kAssetBudget{4096, 4096};
// Pictures the game writes itself (work files, photos) are the screen's
// size; twice each side leaves room for a screen of another shape.
Budget screenBudget(int screenWidth, int screenHeight);

// Straight-alpha RGBA from PNG or JPEG bytes.
Image decodeImage(const uint8_t* data, size_t size, const Budget& budget = kAssetBudget,
                  std::string* error = nullptr);
Image decodeImage(const std::vector<uint8_t>& bytes, const Budget& budget = kAssetBudget,
                  std::string* error = nullptr);
// Reads the whole file and decodes it; the error names the file.
Image decodeImageFile(const std::string& path, const Budget& budget = kAssetBudget,
                      std::string* error = nullptr);
// Writes `bytes` whole through the file service (a synced temporary beside
// `path`, renamed over it, the folder synced; a relative path is taken from
// the current folder), so readers never see a
// half-written file. Empty bytes (a failed encoding) are refused: false,
// and the file there stays. False on any failure.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace lk::image
