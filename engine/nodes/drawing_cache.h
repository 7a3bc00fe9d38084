// DrawingCache: a run of a node's children drawn from one render target of
// the framebuffer's size, instead of each of them, every frame that they
// would draw the same. Given to the node with setSubtreeDrawer; the
// children it covers stay in the graph with their places and meaning.
//
// Each frame the covered children are visited into a scratch queue; when
// that draw data (and the content of every render target it shows) is what
// the target holds, the frame draws one quad of the target in the run's
// place, else the run is drawn into the target again first; a run that
// changes frame after frame draws in place until it stands still. So the
// cache follows any change of the covered nodes, and costs one
// full-screen quad a frame while nothing changes. The pixels are those of the children
// drawn in place: the target has the framebuffer's pixels and view, and
// the run begins with opaque nodes that cover the screen (a cache over
// transparent pixels may round differently from drawing in place).
//
// The run must be contiguous in the node's draw order: between the first
// and the last covered child only children that draw nothing. Where it is
// not, or when drawing into a target rather than the frame (a capture of
// the screen), the children are drawn in place as usual. The vertex count
// of the frame counts the covered children as drawn, as if they had been.
// Main thread only.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/base/size.h"
#include "engine/nodes/render_texture.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"

namespace lk::nodes {

class DrawingCache : public scene::SubtreeDrawer {
public:
    // `members`: children of the node this is given to. They are compared
    // by address with the node's children, never followed otherwise, so a
    // member that leaves the node is simply no longer drawn from here.
    static RefPtr<DrawingCache> create(const std::vector<scene::Node*>& members);

    void drawSubtree(scene::Node& node, render::RenderQueue& queue, const AffineTransform& world,
                     uint32_t flags) override;

    // Frames that drew the target and then used it; that used it as it
    // was; that drew the run in place because it kept changing.
    uint64_t redraws() const { return redraws_; }
    uint64_t hits() const { return hits_; }
    uint64_t inPlace() const { return inPlace_; }

private:
    bool isMember(const scene::Node* child) const { return members_.count(child) != 0; }
    // Draws the covered children [first, last] from the target; false when
    // they are to be drawn in place (no target, draw data a target cannot
    // hold, or a run that keeps changing).
    bool drawRun(const std::vector<RefPtr<scene::Node>>& children, size_t first, size_t last,
                 render::RenderQueue& queue, const AffineTransform& world, uint32_t flags);
    // Whether the scratch drawing is the one seen last.
    bool matchesSeen() const;

    std::unordered_set<const scene::Node*> members_;
    RefPtr<RenderTexture> target_;
    render::RenderQueue scratch_, held_;
    // held_: the run's drawing as last seen; the target holds it when targetHolds_.
    std::vector<uint64_t> scratchStamps_, heldStamps_;
    AffineTransform seenView_;
    bool seen_ = false;
    bool targetHolds_ = false;
    bool lastChanged_ = false;
    uint64_t redraws_ = 0;
    uint64_t hits_ = 0;
    uint64_t inPlace_ = 0;
};

}  // namespace lk::nodes
