/*
 * Draws a solid rectangle as an untextured quad, built on each draw from the current content size
 * and the displayed colour and opacity, so changes to these need no other update.
 */
#include "engine/nodes/layer_color.h"

#include "engine/nodes/quad.h"

namespace lk::nodes {

RefPtr<LayerColor> LayerColor::create(Color4B color) {
    RefPtr<LayerColor> layer = makeRef<LayerColor>();
    if (!layer->init()) return nullptr;
    layer->setColor(Color3B(color.r, color.g, color.b));
    layer->setOpacity(color.a);
    return layer;
}

RefPtr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    RefPtr<LayerColor> layer = create(color);
    // The size is set after init() has succeeded; a failed init passes through as null.
    if (layer) layer->setContentSize(Size(width, height));
    return layer;
}

void LayerColor::draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t) {
    Size size = getContentSize();
    addLocalQuad(queue, world, Rect(0, 0, size.width, size.height), QuadUV{},
                 premultipliedColor(getDisplayedColor(), getDisplayedOpacity()), render::TextureHandle(),
                 render::BlendMode::Normal);
}

}  // namespace lk::nodes
