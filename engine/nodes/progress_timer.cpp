/*
 * Draws a cut-out of a sprite's texture as a bar. The percentage, midpoint and change rate give a
 * normalised rectangle in shownPart, and draw applies that same rectangle to both the texture
 * frame and the content box, so the picture is cropped rather than squeezed. The sprite supplies
 * texture, colour and blending, while the box keeps the size the sprite had at creation.
 */
#include "engine/nodes/progress_timer.h"

#include <algorithm>

#include "engine/nodes/quad.h"

namespace lk::nodes {

RefPtr<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    RefPtr<ProgressTimer> timer = makeRef<ProgressTimer>();
    timer->sprite_ = sprite;
    timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    timer->setContentSize(sprite->getContentSize());
    return timer;
}

void ProgressTimer::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.0f, 100.0f); }

Rect ProgressTimer::shownPart() const {
    float p = percentage_ / 100.0f;
    auto span = [p](float midpoint, float rate, float& low, float& high) {
        // At rate 1 and 25 percent, 0.25 is shown; a midpoint of 0.5 then spans 0.375 to 0.625,
        // and a midpoint of 0 spans 0 to 0.25. Rate 0 gives 1, the whole axis.
        float shown = 1.0f - rate * (1.0f - p);
        low = midpoint * (1.0f - shown);
        high = midpoint + (1.0f - midpoint) * shown;
    };
    float x0, x1, y0, y1;
    span(std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(changeRate_.x, 0.0f, 1.0f), x0, x1);
    span(std::clamp(midpoint_.y, 0.0f, 1.0f), std::clamp(changeRate_.y, 0.0f, 1.0f), y0, y1);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void ProgressTimer::draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t) {
    Texture* texture = sprite_ ? sprite_->getTexture() : nullptr;
    Rect part = shownPart();
    // Zero percent with a rate of 1 on an axis leaves nothing to draw.
    if (!texture || part.size.empty()) return;
    Size size = getContentSize();
    const Rect& frame = sprite_->getTextureRect();
    float tw = static_cast<float>(texture->pixelsWide()), th = static_cast<float>(texture->pixelsHigh());
    // Texture rows run from the top: normalised y up maps to v down.
    QuadUV uv{(frame.minX() + part.minX() * frame.size.width) / tw,
              (frame.minY() + (1.0f - part.maxY()) * frame.size.height) / th,
              (frame.minX() + part.maxX() * frame.size.width) / tw,
              (frame.minY() + (1.0f - part.minY()) * frame.size.height) / th};
    Rect local(part.minX() * size.width, part.minY() * size.height, part.size.width * size.width,
               part.size.height * size.height);
    // Both opacities multiply: 255 and 128 give 128.
    uint8_t opacity = static_cast<uint8_t>(getDisplayedOpacity() * sprite_->getOpacity() / 255);
    addLocalQuad(queue, world, local, uv, premultipliedColor(sprite_->getColor(), opacity), texture->handle(),
                 sprite_->getBlendMode());
}

}  // namespace lk::nodes
