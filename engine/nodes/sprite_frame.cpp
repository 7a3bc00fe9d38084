/*
 * Makes a frame from a texture and a pixel rectangle, whose size serves as the original size until
 * setOriginalSize replaces it; without a texture the result is null.
 */
#include "engine/nodes/sprite_frame.h"

namespace lk::nodes {

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture, Rect rectInPixels) {
    if (!texture) return nullptr;
    RefPtr<SpriteFrame> frame = makeRef<SpriteFrame>();
    frame->texture_ = std::move(texture);
    frame->rect_ = rectInPixels;
    frame->originalSize_ = rectInPixels.size;
    return frame;
}

}  // namespace lk::nodes
