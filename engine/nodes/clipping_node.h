// ClippingNode: its children draw only where its stencil node draws
// (pixels whose alpha is above the threshold; a threshold of 1 or more,
// the default, takes every pixel the stencil draws at all, so a stroke's
// round caps clip round), or only where it does not when
// inverted. The stencil is drawn into the stencil buffer only, with this
// node's transform as its parent's; it may at the same time be a visible
// child elsewhere in the graph. Clips nest.
//
// A plain clip does stencil work only where it changes pixels: with a
// shape or content that draws nothing it adds nothing to the frame, and
// when the only child that draws is the one named preclipped (content
// already cut to the same shape, such as a canvas baked through it), that
// child draws without the stencil. The pixels are those of a full clip.
// Main thread only.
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
    // A child whose drawing already lies inside the shape (nullptr: none).
    void setPreclipped(scene::Node* child) { preclipped_ = child; }

    void visit(render::RenderQueue& queue, const AffineTransform& parentWorld, uint32_t parentFlags) override;
    bool drawsNothing() const override;

private:
    RefPtr<scene::Node> stencil_;
    scene::Node* preclipped_ = nullptr;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

}  // namespace lk::nodes
