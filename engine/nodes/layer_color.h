// LayerColor: a layer filled with one colour at an opacity, covering its
// content size (the visible size unless changed). Main thread only.
#pragma once

#include "engine/scene/layer.h"

namespace lk::nodes {

class LayerColor : public scene::Layer {
public:
    static RefPtr<LayerColor> create(Color4B color);
    static RefPtr<LayerColor> create(Color4B color, float width, float height);
    void draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) override;
    bool drawsNothing() const override { return !isVisible(); }
};

}  // namespace lk::nodes
