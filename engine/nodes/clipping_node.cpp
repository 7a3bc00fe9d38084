/*
 * Draws a subtree through a stencil as one bracket on the render queue: pushClip, the stencil's
 * own visit, beginClipContent, the subtree, popClip. The order matters, since what is visited
 * before beginClipContent is the shape and what follows is the content. visit() first tries the
 * cheaper ways out.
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

bool ClippingNode::drawsNothing() const {
    if (!isVisible()) return true;
    if (inverted_) return childrenDrawNothing();
    return !stencil_ || stencil_->drawsNothing() || childrenDrawNothing();
}

void ClippingNode::visit(render::RenderQueue& queue, const AffineTransform& parentWorld,
                         uint32_t parentFlags) {
    if (drawsNothing()) return;
    AffineTransform world = getNodeToParentTransform().concat(parentWorld);
    // Only an inverted clip gets here without a stencil, since drawsNothing() is already true for
    // a plain one.
    if (!stencil_) {
        // Nothing to clip against: an inverted clip shows all.
        drawSubtree(queue, world, parentFlags);
        return;
    }
    if (!inverted_) {
        bool preclippedDraws = false, othersDraw = false;
        // preclipped_ is only compared by address here, so it needs no reference of its own.
        for (const RefPtr<scene::Node>& child : getChildren()) {
            if (child->drawsNothing()) continue;
            if (child.get() == preclipped_)
                preclippedDraws = true;
            else
                othersDraw = true;
        }
        if (!othersDraw) {
            if (preclippedDraws) drawSubtree(queue, world, parentFlags);
            return;
        }
    }
    queue.pushClip(alphaThreshold_, inverted_);
    stencil_->visit(queue, world, parentFlags);
    queue.beginClipContent();
    drawSubtree(queue, world, parentFlags);
    queue.popClip();
}

}  // namespace lk::nodes
