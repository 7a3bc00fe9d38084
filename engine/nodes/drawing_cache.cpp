#include "engine/nodes/drawing_cache.h"

#include <algorithm>
#include <cstring>

#include "engine/base/rect.h"
#include "engine/director/director.h"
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

bool sameDrawing(const render::RenderQueue& a, const render::RenderQueue& b) {
    if (a.commands().size() != b.commands().size()) return false;
    for (size_t k = 0; k < a.commands().size(); ++k)
        if (!sameCommand(a.commands()[k], b.commands()[k])) return false;
    return sameBytes(a.vertices(), b.vertices()) && sameBytes(a.indices(), b.indices());
}

bool sameView(const AffineTransform& a, const AffineTransform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// The box (world design units) of the pixels whose colour a drawing may
// change; empty when it changes none. Clip shapes only write the stencil
// (which each clip resets inside its shape again), and what a clip holds
// changes colour only inside its shape's box (an inverted one: anywhere).
Rect boundsOf(const render::RenderQueue& drawing) {
    using Kind = render::Command::Kind;
    const Rect anywhere(-1e9f, -1e9f, 2e9f, 2e9f);
    std::vector<Rect> clips;  // the box each open clip's content is held in
    Rect shape, bounds;
    bool shaping = false;
    auto boxOf = [&drawing](const render::Command& command) {
        const std::vector<uint32_t>& indices = drawing.indices();
        const std::vector<render::Vertex>& vertices = drawing.vertices();
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
            const render::Vertex& v = vertices[indices[i]];
            if (i == command.firstIndex) x0 = x1 = v.x, y0 = y1 = v.y;
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        return Rect(x0, y0, x1 - x0, y1 - y0);
    };
    auto add = [](Rect& into, const Rect& box) {
        if (box.size.empty()) return;
        into = into.size.empty() ? box : into.unionWith(box);
    };
    for (const render::Command& command : drawing.commands()) {
        switch (command.kind) {
            case Kind::PushClip:
                shaping = true;
                shape = command.inverted ? anywhere : Rect();
                break;
            case Kind::BeginClipContent:
                shaping = false;
                clips.push_back(clips.empty() ? shape : shape.intersection(clips.back()));
                break;
            case Kind::PopClip:
                if (!clips.empty()) clips.pop_back();
                break;
            case Kind::Triangles: {
                const Rect box = boxOf(command);
                if (shaping) {
                    if (shape.size.width < 1e9f) add(shape, box);
                } else {
                    add(bounds, clips.empty() ? box : box.intersection(clips.back()));
                }
                break;
            }
            default:
                break;
        }
    }
    return bounds;
}

// Whether two boxes share any pixel; edges that touch count, to be safe.
bool overlap(const Rect& a, const Rect& b) { return !a.size.empty() && !b.size.empty() && a.intersects(b); }

}  // namespace

RefPtr<DrawingCache> DrawingCache::create(const std::vector<scene::Node*>& members) {
    RefPtr<DrawingCache> cache = makeRef<DrawingCache>();
    cache->members_.insert(members.begin(), members.end());
    return cache;
}

void DrawingCache::drawSubtree(scene::Node& node, render::RenderQueue& queue, const AffineTransform& world,
                               uint32_t flags) {
    const std::vector<RefPtr<scene::Node>>& children = node.getChildren();
    // The run: from the first member to the last, not split by the node's own drawing.
    size_t first = children.size(), last = 0;
    for (size_t k = 0; k < children.size(); ++k) {
        if (!isMember(children[k].get())) continue;
        if (first == children.size()) first = k;
        last = k;
    }
    bool cached = first < children.size() && &queue != &render::renderDevice().deferred();
    if (cached && children[first]->getLocalZOrder() < 0 && children[last]->getLocalZOrder() >= 0)
        cached = false;

    bool drewSelf = false;
    for (size_t k = 0; k < children.size(); ++k) {
        if (!drewSelf && children[k]->getLocalZOrder() >= 0) {
            node.draw(queue, world, flags);
            drewSelf = true;
        }
        if (cached && k == first) {
            cached = false;
            const size_t resume = drawRun(children, first, last, queue, world, flags);
            if (resume == kNone) {
                ++inPlace_;
            } else if (resume > k) {
                k = resume - 1;
                continue;
            }
        }
        children[k]->visit(queue, world, flags);
    }
    if (!drewSelf) node.draw(queue, world, flags);
}

bool DrawingCache::look(scene::Node* child, const AffineTransform& world, uint32_t flags) {
    Seen& seen = seen_[child];
    render::RenderQueue drawing;
    child->visit(drawing, world, flags);
    std::vector<uint64_t> stamps;
    for (const render::Command& command : drawing.commands())
        if (command.kind == render::Command::Kind::Triangles)
            stamps.push_back(RenderTexture::contentStamp(command.texture));
    const bool changed = seen.frame == 0 || stamps != seen.stamps || !sameDrawing(drawing, seen.drawing);
    if (changed) {
        std::swap(seen.drawing, drawing);
        std::swap(seen.stamps, stamps);
        ++seen.version;
    }
    seen.changedBefore = seen.frame + 1 == frame_ && seen.changed;
    seen.changed = changed;
    seen.frame = frame_;
    return changed;
}

size_t DrawingCache::drawRun(const std::vector<RefPtr<scene::Node>>& children, size_t first, size_t last,
                             render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) {
    ++frame_;
    const director::Director& director = director::Director::instance();
    const Size frame = director.getFrameSize();
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    if (width <= 0 || height <= 0) return kNone;

    // What each child of the run draws now (every one is looked at, so each
    // knows whether it changed). The picture holds the members that stood
    // still this frame and the last; the others, and other children that
    // draw, go after the picture where they stand clear of every member
    // pictured after them, and otherwise the picture ends before them and
    // the rest draws in place. It also ends before drawing that a picture
    // cannot stand for (steps, nested targets).
    size_t end = last + 1;
    std::vector<size_t> pictured, after;
    for (size_t k = first; k <= last; ++k) {
        scene::Node* child = children[k].get();
        if (!isMember(child) && child->drawsNothing()) continue;
        look(child, world, flags);
        if (end <= last) continue;
        const Seen& seen = seen_[child];
        for (const render::Command& command : seen.drawing.commands())
            if (command.kind == render::Command::Kind::Callback ||
                command.kind == render::Command::Kind::BeginTarget)
                end = k;
        if (end <= last) continue;
        const bool still = isMember(child) && !seen.changed && !seen.changedBefore;
        (still ? pictured : after).push_back(k);
    }
    // Forget children no longer in the run.
    for (auto it = seen_.begin(); it != seen_.end();)
        it = it->second.frame == frame_ ? std::next(it) : seen_.erase(it);
    for (size_t d = 0; d < after.size(); ++d) {
        const Rect box = boundsOf(seen_[children[after[d]].get()].drawing);
        bool clear = true;
        for (size_t m : pictured)
            if (m > after[d] && overlap(box, boundsOf(seen_[children[m].get()].drawing))) clear = false;
        if (clear) continue;
        end = after[d];
        after.resize(d);
        pictured.erase(std::remove_if(pictured.begin(), pictured.end(), [end](size_t m) { return m > end; }),
                       pictured.end());
        break;
    }
    if (pictured.empty()) return kNone;

    const AffineTransform view = director.getViewTransform();
    if (!target_ || target_->pixelsWide() != width || target_->pixelsHigh() != height) {
        targetHolds_ = false;
        target_ = RenderTexture::create(width, height);
        if (!target_) return kNone;
    }
    std::vector<std::pair<const scene::Node*, uint64_t>> picture;
    int64_t picturedVertices = 0;
    for (size_t k : pictured) {
        const Seen& seen = seen_[children[k].get()];
        picture.emplace_back(children[k].get(), seen.version);
        picturedVertices += seen.drawing.vertexCount();
    }
    const bool redraw = !targetHolds_ || picture != held_ || !sameView(view, heldView_);
    if (redraw) {
        queue.beginTarget(target_->target(), view, true, Color4F(0, 0, 0, 0), true);
        for (size_t k : pictured) children[k]->visit(queue, world, flags);
        queue.endTarget();
        std::swap(held_, picture);
        heldView_ = view;
        targetHolds_ = true;
        ++redraws_;
    } else {
        ++hits_;
    }
    // The target over the whole framebuffer: its corners through the
    // inverse view, texel for pixel; its rows run bottom-up.
    const AffineTransform toDesign = view.inverted();
    const Vec2 corners[4] = {toDesign.apply(Vec2(0, 0)), toDesign.apply(Vec2(frame.width, 0)),
                             toDesign.apply(Vec2(frame.width, frame.height)),
                             toDesign.apply(Vec2(0, frame.height))};
    const Color4B white(255, 255, 255, 255);
    const render::Vertex quad[4] = {{corners[0].x, corners[0].y, 0, 0, white},
                                    {corners[1].x, corners[1].y, 1, 0, white},
                                    {corners[2].x, corners[2].y, 1, 1, white},
                                    {corners[3].x, corners[3].y, 0, 1, white}};
    queue.addQuad(render::renderDevice().targetTexture(target_->target()), render::BlendMode::Normal, quad);
    // The frame's vertex count is that of the run drawn in place: the
    // quad is not counted, and neither is a redraw twice.
    queue.adjustVertexCount(redraw ? -4 : picturedVertices - 4);
    for (size_t k : after) children[k]->visit(queue, world, flags);
    return end;
}

}  // namespace lk::nodes
