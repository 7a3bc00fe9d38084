/*
 * Stores pixels in one byte vector, four bytes each, with row y starting at y * width * 4. Pixel
 * access checks the width and height, not the vector, so code that writes through bytes() must
 * keep its size. The alpha conversions round to whole bytes and keep no record of having run, so
 * running one twice changes the colours again.
 */
#include "engine/image/image.h"

#include <algorithm>

namespace lk::image {

Image::Image(int width, int height, Color4B fill) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    bytes_.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
        bytes_[i + 3] = fill.a;
    }
}

Color4B Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, Color4B color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Image::premultiply() {
    for (size_t i = 0; i < bytes_.size(); i += 4) {
        unsigned a = bytes_[i + 3];
        // 200 at alpha 128 gives 25727 / 255 = 100; unpremultiply turns that into 25564 / 128 =
        // 199, so a round trip can lose a step.
        for (int c = 0; c < 3; ++c) bytes_[i + c] = static_cast<uint8_t>((bytes_[i + c] * a + 127) / 255);
    }
}

void Image::unpremultiply() {
    for (size_t i = 0; i < bytes_.size(); i += 4) {
        unsigned a = bytes_[i + 3];
        // At alpha 0 the colour is gone and the division impossible; at 255 nothing changes.
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c)
            bytes_[i + c] = static_cast<uint8_t>(std::min(255u, (bytes_[i + c] * 255u + a / 2) / a));
    }
}

void Image::flipRows() {
    size_t stride = static_cast<size_t>(width_) * 4;
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(bytes_.begin() + top * stride, bytes_.begin() + (top + 1) * stride,
                         bytes_.begin() + bottom * stride);
}

}  // namespace lk::image
