// DrawingCache: a run of a node's children drawn from one render target of
// the framebuffer's size, instead of each of them, every frame that they
// would draw the same. Given to the node with setSubtreeDrawer; the
// children it covers (its members) stay in the graph with their places and
// meaning.
//
// Each frame every child of the run is visited into a scratch queue of its
// own and compared with what it drew the frame before (its draw data and
// the content of every render target it shows). The target holds the
// picture of the members that stood still this frame and the last; the
// frame draws one quad of it, drawing it again first when what it stands
// for changed: only inside the box of what changed when that is small. The
// members that changed (strokes following a finger, a tray sliding away)
// and other children of the run that draw are drawn right after the picture
// where their drawing stands clear of every member pictured after them.
// Where not, and what changed from that child on (it and the later changes
// that share pixels with it or with a member pictured after them) covers at
// most half the screen, the box of it is drawn again over the picture, cut
// to that box: from a second target that pictures the members before the
// child, then the children from it on in place (those that reach into the
// box). Otherwise the picture ends before the child and the rest of the run
// draws in place. A member that draws nothing (hidden) is the same in the
// picture or out of it, so it never asks for a redraw by rejoining it. So
// the cache follows any change of the covered nodes and costs one
// full-screen quad a frame while nothing changes, and little more than the
// changed box while a finger paints.
//
// The pixels are those of the children drawn in place: the target has the
// framebuffer's pixels and view, and the run begins with opaque nodes that
// cover the screen (a cache over transparent pixels may round differently).
// Where the run cannot be drawn this way, or when drawing into a target
// rather than the frame (a capture of the screen), the children are drawn
// in place as usual. The vertex count of the frame counts the members as
// drawn in place. Main thread only.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

    // Frames that drew a target and then used it; that used the targets as
    // they were; that drew the run in place.
    uint64_t redraws() const { return redraws_; }
    uint64_t hits() const { return hits_; }
    uint64_t inPlace() const { return inPlace_; }
    // Frames that drew a box of changed drawing again over the picture.
    uint64_t redos() const { return redos_; }
    // Redraws of a picture cut to the box of what changed in it.
    uint64_t boxRedraws() const { return boxRedraws_; }

private:
    // A child of the run as it drew the last frame.
    struct Seen {
        render::RenderQueue drawing;
        std::vector<uint64_t> stamps;  // of the render targets it shows
        uint64_t version = 0;          // raised whenever its drawing changes
        uint64_t frame = 0;            // the last frame it was seen
        bool changed = false;          // in the last frame it was seen
        bool changedBefore = false;    // in the frame before that
    };

    // A target of the framebuffer's size and view and what it holds: the
    // children drawn into it with their versions.
    struct Picture {
        RefPtr<RenderTexture> target;
        std::vector<std::pair<const scene::Node*, uint64_t>> held;
        std::vector<Rect> boxes;  // of the pixels each held child may colour
        AffineTransform view;
        bool holds = false;
    };

    bool isMember(const scene::Node* child) const { return members_.count(child) != 0; }
    static constexpr size_t kNone = static_cast<size_t>(-1);
    // Draws the children of the run [first, last] that the picture stands
    // for, and returns the first child the caller still draws in place
    // (kNone: all of them).
    size_t drawRun(const std::vector<RefPtr<scene::Node>>& children, size_t first, size_t last,
                   render::RenderQueue& queue, const AffineTransform& world, uint32_t flags);
    // Makes the picture's target the framebuffer's size; false when it cannot be made.
    bool ready(Picture& picture);
    // Draws `members` (children's indices) into `picture` (ready) unless it
    // holds them as they are, then adds its quad over the framebuffer; true
    // when it drew them.
    bool drawPicture(Picture& picture, const std::vector<RefPtr<scene::Node>>& children,
                     const std::vector<size_t>& members, const std::unordered_map<size_t, Rect>& boxes,
                     size_t runFirst, render::RenderQueue& queue, const AffineTransform& world,
                     uint32_t flags);
    // Where a picture that holds `held` must change to hold `wanted`: the
    // boxes of the children that left it, joined it or changed in it; an
    // empty rect when none. False when only a whole redraw will do (the
    // children kept are in another order).
    static bool changedBox(const Picture& picture,
                           const std::vector<std::pair<const scene::Node*, uint64_t>>& wanted,
                           const std::vector<Rect>& wantedBoxes, Rect& box);
    // Framebuffer pixels as a box of world design units.
    Rect toDesignBox(const Rect& pixels) const;
    // Visits `child` into its own record; true when it drew something else than before.
    bool look(scene::Node* child, const AffineTransform& world, uint32_t flags);

    std::unordered_set<const scene::Node*> members_;
    std::unordered_map<const scene::Node*, Seen> seen_;
    Picture whole_;  // the members that stand still
    Picture under_;  // those of them before a changed child drawn again in its box
    uint64_t frame_ = 0;
    uint64_t redraws_ = 0;
    uint64_t hits_ = 0;
    uint64_t inPlace_ = 0;
    uint64_t redos_ = 0;
    uint64_t boxRedraws_ = 0;
};

}  // namespace lk::nodes
