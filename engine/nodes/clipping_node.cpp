/*
 * Draws a subtree through a stencil by bracketing two visits in the render queue: first the
 * stencil node, then the node's own content.
 */
#include "engine/nodes/clipping_node.h"

#include "engine/render/render_queue.h"

namespace lk::nodes {

RefPtr<ClippingNode> ClippingNode::create() { return makeRef<ClippingNode>(); }

RefPtr<ClippingNode> ClippingNode::create(scene::Node* stencil) {
    RefPtr<ClippingNode> clip = makeRef<ClippingNode>();
    clip->setStencil(stencil);
    return clip;
}

void ClippingNode::visit(render::RenderQueue& queue, const AffineTransform& parentWorld, uint32_t parentFlags) {
    if (!isVisible()) return;
    AffineTransform world = getNodeToParentTransform().concat(parentWorld);
    if (!stencil_) {
        // Nothing to clip against: an inverted clip shows all, a plain one nothing.
        if (inverted_) drawSubtree(queue, world, parentFlags);
        return;
    }
    // The order matters: what is queued between pushClip() and beginClipContent() forms the
    // stencil, what follows is clipped by it, and popClip() closes the pair so that clips can
    // nest.
    queue.pushClip(alphaThreshold_, inverted_);
    stencil_->visit(queue, world, parentFlags);
    queue.beginClipContent();
    drawSubtree(queue, world, parentFlags);
    queue.popClip();
}

}  // namespace lk::nodes
