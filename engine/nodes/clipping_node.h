// ClippingNode: its children draw only where its stencil node draws
// (pixels whose alpha is above the threshold; a threshold of 1 or more,
// the default, takes every pixel the stencil draws at all, so a stroke's
// round caps clip round), or only where it does not when
// inverted. The stencil is drawn into the stencil buffer only, with this
// node's transform as its parent's; it may at the same time be a visible
// child elsewhere in the graph. Clips nest. Main thread only.
#pragma once

#include "engine/scene/node.h"

namespace lk::nodes {

class ClippingNode : public scene::Node {
public:
    static RefPtr<ClippingNode> create();
    static RefPtr<ClippingNode> create(scene::Node* stencil);

    void setStencil(scene::Node* stencil) { stencil_ = stencil; }
    scene::Node* getStencil() const { return stencil_.get(); }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void visit(render::RenderQueue& queue, const AffineTransform& parentWorld, uint32_t parentFlags) override;

private:
    RefPtr<scene::Node> stencil_;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

}  // namespace lk::nodes
