// An SVG document rendered with librsvg and cairo into straight-alpha RGBA.
// The document's width and height attributes give its pixel size. Before a
// document renders, every font family it names is checked with fontconfig:
// a family that would silently be replaced by another fails loudly.
// Single-threaded tool code.
#pragma once

#include <memory>
#include <string>

#include "tools/assetc/image.h"

namespace assetc {

class Svg {
public:
    explicit Svg(const std::string& path);  // throws on a missing or broken file
    ~Svg();
    Svg(const Svg&) = delete;
    Svg& operator=(const Svg&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasElement(const std::string& id) const;

    // Renders the whole document (elementId empty) or one element with that
    // id into a w x h image. Document point (originX, originY) lands on the
    // image's top-left corner; scale multiplies document units.
    Image render(int w, int h, double originX = 0, double originY = 0, double scale = 1,
                 const std::string& elementId = "") const;

    // Draws the same onto an existing premultiplied cairo context (cairo_t*).
    void drawInto(void* cairoContext, const std::string& elementId = "") const;

private:
    std::string path_;
    struct Handle;
    std::unique_ptr<Handle> handle_;
    int width_ = 0;
    int height_ = 0;
};

// Fails (std::runtime_error) when fontconfig resolves `family` to another family.
void requireFontFamily(const std::string& family);

// Converts a premultiplied cairo ARGB32 surface's pixels into straight RGBA.
Image fromCairoSurface(void* cairoSurface);

}  // namespace assetc
