// A decoded picture: width x height RGBA pixels, 8 bits per channel, rows
// from the top. Whether the colours are premultiplied is the owner's to know
// (decoders give straight alpha; textures and read-backs are premultiplied).
// Plain value; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace lk::image {

class Image {
public:
    Image() = default;
    // A picture of the given size, every pixel `fill`.
    Image(int width, int height, Color4B fill = Color4B(0, 0, 0, 0));

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // Pixel at column x, row y counted from the top; transparent black outside.
    Color4B pixelAt(int x, int y) const;
    void setPixel(int x, int y, Color4B color);

    std::vector<uint8_t>& bytes() { return bytes_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    // Multiplies colour by alpha in place (for textures) and the inverse.
    void premultiply();
    void unpremultiply();
    // Reverses the row order (GL read-backs come bottom-up).
    void flipRows();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace lk::image
