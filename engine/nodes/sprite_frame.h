// A named rectangle of a texture: `rect` in pixels with its origin at the
// top-left of the texture page, and the size the picture had before it was
// packed. Main thread only.
#pragma once

#include "engine/base/rect.h"
#include "engine/nodes/texture.h"

namespace lk::nodes {

class SpriteFrame : public Ref {
public:
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture, Rect rectInPixels);
    Texture* getTexture() const { return texture_.get(); }
    // Pixels, origin top-left of the page.
    const Rect& getRect() const { return rect_; }
    Size getOriginalSize() const { return originalSize_; }
    void setOriginalSize(Size size) { originalSize_ = size; }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    Size originalSize_;
};

}  // namespace lk::nodes
