#include "engine/nodes/drawing_cache.h"

#include <cstring>

#include "engine/director/director.h"
#include "engine/nodes/quad.h"
#include "engine/render/render_device.h"

namespace lk::nodes {

namespace {

bool sameCommand(const render::Command& a, const render::Command& b) {
    return a.kind == b.kind && a.blend == b.blend && a.texture == b.texture && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && a.alphaThreshold == b.alphaThreshold && a.inverted == b.inverted;
}

template <typename T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool sameView(const AffineTransform& a, const AffineTransform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

}  // namespace

RefPtr<DrawingCache> DrawingCache::create(const std::vector<scene::Node*>& members) {
    RefPtr<DrawingCache> cache = makeRef<DrawingCache>();
    cache->members_.insert(members.begin(), members.end());
    return cache;
}

void DrawingCache::drawSubtree(scene::Node& node, render::RenderQueue& queue, const AffineTransform& world,
                               uint32_t flags) {
    const std::vector<RefPtr<scene::Node>>& children = node.getChildren();
    // The run: from the first covered child to the last, with nothing in
    // between that draws, and not split by the node's own drawing.
    size_t first = children.size(), last = 0;
    for (size_t k = 0; k < children.size(); ++k) {
        if (!isMember(children[k].get())) continue;
        if (first == children.size()) first = k;
        last = k;
    }
    bool cached = first < children.size() && &queue != &render::renderDevice().deferred();
    for (size_t k = first; cached && k <= last; ++k)
        if (!isMember(children[k].get()) && !children[k]->drawsNothing()) cached = false;
    if (cached && children[first]->getLocalZOrder() < 0 && children[last]->getLocalZOrder() >= 0) cached = false;

    bool drewSelf = false;
    for (size_t k = 0; k < children.size(); ++k) {
        if (!drewSelf && children[k]->getLocalZOrder() >= 0) {
            node.draw(queue, world, flags);
            drewSelf = true;
        }
        if (cached && k == first) {
            if (drawRun(children, first, last, queue, world, flags)) {
                k = last;
                continue;
            }
            cached = false;
        }
        children[k]->visit(queue, world, flags);
    }
    if (!drewSelf) node.draw(queue, world, flags);
}

bool DrawingCache::drawRun(const std::vector<RefPtr<scene::Node>>& children, size_t first, size_t last,
                           render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) {
    scratch_.clear();
    for (size_t k = first; k <= last; ++k)
        if (isMember(children[k].get())) children[k]->visit(scratch_, world, flags);
    scratchStamps_.clear();
    for (const render::Command& command : scratch_.commands()) {
        // Steps and nested targets are work a cached picture cannot stand for.
        if (command.kind == render::Command::Kind::Callback || command.kind == render::Command::Kind::BeginTarget)
            return false;
        if (command.kind == render::Command::Kind::Triangles)
            scratchStamps_.push_back(RenderTexture::contentStamp(command.texture));
    }

    const director::Director& director = director::Director::instance();
    const Size frame = director.getFrameSize();
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    if (width <= 0 || height <= 0) return false;
    const AffineTransform view = director.getViewTransform();
    if (!target_ || target_->pixelsWide() != width || target_->pixelsHigh() != height) {
        targetHolds_ = false;
        target_ = RenderTexture::create(width, height);
        if (!target_) return false;
    }
    const int64_t runVertices = scratch_.vertexCount();
    const bool changed = !seen_ || !sameView(view, seenView_) || !matchesSeen();
    if (changed) {
        std::swap(held_, scratch_);
        std::swap(heldStamps_, scratchStamps_);
        seenView_ = view;
        seen_ = true;
    }
    // A run that changes frame after frame (strokes following a finger)
    // draws in place, as cheaply as without the cache; once it stands
    // still for a frame, or after a single change, it is drawn into the
    // target again.
    const bool keepsChanging = changed && lastChanged_;
    lastChanged_ = changed;
    if (keepsChanging) {
        targetHolds_ = false;
        ++inPlace_;
        return false;
    }
    const bool redraw = !targetHolds_ || changed;
    if (redraw) {
        queue.beginTarget(target_->target(), view, true, Color4F(0, 0, 0, 0), true);
        for (size_t k = first; k <= last; ++k)
            if (isMember(children[k].get())) children[k]->visit(queue, world, flags);
        queue.endTarget();
        targetHolds_ = true;
        ++redraws_;
    } else {
        ++hits_;
    }
    // The target over the whole framebuffer: its corners through the
    // inverse view, texel for pixel; its rows run bottom-up.
    const AffineTransform toDesign = view.inverted();
    const Vec2 corners[4] = {toDesign.apply(Vec2(0, 0)), toDesign.apply(Vec2(frame.width, 0)),
                             toDesign.apply(Vec2(frame.width, frame.height)), toDesign.apply(Vec2(0, frame.height))};
    const Color4B white(255, 255, 255, 255);
    const render::Vertex quad[4] = {{corners[0].x, corners[0].y, 0, 0, white},
                                    {corners[1].x, corners[1].y, 1, 0, white},
                                    {corners[2].x, corners[2].y, 1, 1, white},
                                    {corners[3].x, corners[3].y, 0, 1, white}};
    queue.addQuad(render::renderDevice().targetTexture(target_->target()), render::BlendMode::Normal, quad);
    // The frame's vertex count is that of the run drawn in place: the
    // quad is not counted, and neither is a redraw twice.
    queue.adjustVertexCount(redraw ? -4 : runVertices - 4);
    return true;
}

bool DrawingCache::matchesSeen() const {
    if (scratch_.commands().size() != held_.commands().size() || scratchStamps_ != heldStamps_) return false;
    for (size_t k = 0; k < scratch_.commands().size(); ++k)
        if (!sameCommand(scratch_.commands()[k], held_.commands()[k])) return false;
    return sameBytes(scratch_.vertices(), held_.vertices()) && sameBytes(scratch_.indices(), held_.indices());
}

}  // namespace lk::nodes
