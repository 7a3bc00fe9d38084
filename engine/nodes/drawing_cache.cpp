#include "engine/nodes/drawing_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/rect.h"
#include "engine/director/director.h"
#include "engine/render/render_device.h"

namespace lk::nodes {

namespace {

bool sameCommand(const render::Command& a, const render::Command& b) {
    return a.kind == b.kind && a.blend == b.blend && a.texture == b.texture && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && a.alphaThreshold == b.alphaThreshold && a.inverted == b.inverted &&
           a.box == b.box;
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
    // pictured after them. The run ends before drawing that a picture
    // cannot stand for (steps, nested targets).
    size_t end = last + 1;
    std::vector<size_t> pictured, after, looked;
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
        looked.push_back(k);
        const bool still = isMember(child) && !seen.changed && !seen.changedBefore;
        (still ? pictured : after).push_back(k);
    }
    // Forget children no longer in the run.
    for (auto it = seen_.begin(); it != seen_.end();)
        it = it->second.frame == frame_ ? std::next(it) : seen_.erase(it);
    std::unordered_map<size_t, Rect> boxes;
    for (size_t k : looked) boxes[k] = render::colourBounds(seen_[children[k].get()].drawing);

    // A child that changed and shares pixels with a member pictured after
    // it cannot simply go after the picture. Where what changed from there
    // on covers a small part of the screen, the picture is drawn whole and
    // that box drawn again: from the picture of the members before the
    // child, then the children from the child on in place, all cut to the
    // box. Elsewhere the picture ends before the child and the rest of the
    // run draws in place.
    size_t redoFrom = after.size();
    for (size_t d = 0; d < after.size() && redoFrom == after.size(); ++d)
        for (size_t m : pictured)
            if (m > after[d] && overlap(boxes[after[d]], boxes[m])) {
                redoFrom = d;
                break;
            }
    // The box takes that child and each later one that shares pixels with
    // a member pictured after it or with the box; the others stand clear
    // of both and go after the picture as before (a tray sliding back
    // while paint is baked into the background stays out of its box).
    Rect redo;
    std::vector<size_t> under;
    std::vector<bool> inRedo(after.size(), false);
    auto addToRedo = [&](size_t d) {
        inRedo[d] = true;
        const Rect& box = boxes[after[d]];
        if (!box.size.empty()) redo = redo.size.empty() ? box : redo.unionWith(box);
    };
    if (redoFrom < after.size()) {
        const size_t from = after[redoFrom];
        addToRedo(redoFrom);
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t d = redoFrom + 1; d < after.size(); ++d) {
                if (inRedo[d]) continue;
                const Rect& box = boxes[after[d]];
                bool shares = overlap(box, redo);
                for (size_t m : pictured)
                    if (!shares && m > after[d] && overlap(box, boxes[m])) shares = true;
                if (!shares) continue;
                addToRedo(d);
                grew = true;
            }
        }
        for (size_t m : pictured)
            if (m < from) under.push_back(m);
        const Rect screen(toDesignBox(Rect(0, 0, frame.width, frame.height)));
        const Rect onScreen = redo.intersection(screen);
        // The picture under the box must begin with the run's first child
        // (what covers the screen); a box over much of the screen is
        // cheaper drawn in place.
        const bool small = !onScreen.size.empty() && onScreen.size.width * onScreen.size.height <=
                                                         0.5f * screen.size.width * screen.size.height;
        if (under.empty() || under.front() != looked.front() || !small || !ready(under_)) {
            end = from;
            after.resize(redoFrom);
            inRedo.assign(after.size(), false);
            pictured.erase(
                std::remove_if(pictured.begin(), pictured.end(), [end](size_t m) { return m > end; }),
                pictured.end());
            under.clear();
            redoFrom = after.size();
        }
    }
    if (pictured.empty() || !ready(whole_)) return kNone;

    const int64_t countBefore = queue.vertexCount();
    int64_t inPlaceVertices = 0;
    for (size_t k : looked)
        if (k < end) inPlaceVertices += seen_[children[k].get()].drawing.vertexCount();

    bool redrew = drawPicture(whole_, children, pictured, boxes, looked.front(), queue, world, flags);
    // Each cut to its own box: what it changes (a clip's stencil work
    // reaches over its whole shape).
    for (size_t d = 0; d < after.size(); ++d) {
        if (inRedo[d] || boxes[after[d]].size.empty()) continue;
        queue.pushScissor(boxes[after[d]]);
        children[after[d]]->visit(queue, world, flags);
        queue.popScissor();
    }
    if (redoFrom < after.size()) {
        const size_t from = after[redoFrom];
        ++redos_;
        queue.pushScissor(redo);
        redrew = drawPicture(under_, children, under, boxes, looked.front(), queue, world, flags) || redrew;
        for (size_t d = 0; d < after.size(); ++d)
            if (!inRedo[d] && overlap(boxes[after[d]], redo)) children[after[d]]->visit(queue, world, flags);
        for (size_t k : looked)
            if (k >= from && k < end && overlap(boxes[k], redo)) children[k]->visit(queue, world, flags);
        queue.popScissor();
    }
    ++(redrew ? redraws_ : hits_);
    // The frame's vertex count is that of the run drawn in place: the
    // quads are not counted, a redraw not twice.
    queue.adjustVertexCount(inPlaceVertices - (static_cast<int64_t>(queue.vertexCount()) - countBefore));
    return end;
}

Rect DrawingCache::toDesignBox(const Rect& pixels) const {
    return director::Director::instance().getViewTransform().inverted().applyRect(pixels);
}

bool DrawingCache::ready(Picture& picture) {
    const Size frame = director::Director::instance().getFrameSize();
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    if (picture.target && picture.target->pixelsWide() == width && picture.target->pixelsHigh() == height)
        return true;
    picture.holds = false;
    picture.target = RenderTexture::create(width, height);
    return picture.target != nullptr;
}

bool DrawingCache::changedBox(const Picture& picture,
                              const std::vector<std::pair<const scene::Node*, uint64_t>>& wanted,
                              const std::vector<Rect>& wantedBoxes, Rect& box) {
    box = Rect();
    auto add = [&box](const Rect& more) {
        if (!more.size.empty()) box = box.size.empty() ? more : box.unionWith(more);
    };
    std::unordered_map<const scene::Node*, size_t> before;
    for (size_t k = 0; k < picture.held.size(); ++k) before[picture.held[k].first] = k;
    size_t lastKept = 0;
    bool keptAny = false;
    std::unordered_set<const scene::Node*> kept;
    for (size_t k = 0; k < wanted.size(); ++k) {
        auto found = before.find(wanted[k].first);
        if (found == before.end()) {
            add(wantedBoxes[k]);  // joins the picture
            continue;
        }
        const size_t old = found->second;
        if (keptAny && old < lastKept) return false;  // the kept ones changed order
        lastKept = old;
        keptAny = true;
        kept.insert(wanted[k].first);
        if (picture.held[old].second != wanted[k].second) {
            add(picture.boxes[old]);
            add(wantedBoxes[k]);
        }
    }
    for (size_t k = 0; k < picture.held.size(); ++k)
        if (!kept.count(picture.held[k].first)) add(picture.boxes[k]);  // leaves it
    return true;
}

bool DrawingCache::drawPicture(Picture& picture, const std::vector<RefPtr<scene::Node>>& children,
                               const std::vector<size_t>& members,
                               const std::unordered_map<size_t, Rect>& boxes, size_t runFirst,
                               render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) {
    const director::Director& director = director::Director::instance();
    const Size frame = director.getFrameSize();
    const AffineTransform view = director.getViewTransform();
    // A member that draws nothing is the same in the picture or out of it:
    // it neither makes the picture stale nor, rejoining, is drawn into it.
    std::vector<std::pair<const scene::Node*, uint64_t>> held;
    std::vector<Rect> heldBoxes;
    for (size_t k : members) {
        const Seen& seen = seen_[children[k].get()];
        if (seen.drawing.commands().empty()) continue;
        held.emplace_back(children[k].get(), seen.version);
        auto box = boxes.find(k);
        heldBoxes.push_back(box == boxes.end() ? render::colourBounds(seen.drawing) : box->second);
    }
    const bool redraw = !picture.holds || held != picture.held || !sameView(view, picture.view);
    if (redraw) {
        // Where the picture begins with the run's opaque first child as
        // before, in the same view, and what changed in it covers at most
        // half the screen, only that box is drawn again (the first child
        // covers what was there); elsewhere the whole target.
        Rect box;
        const Rect screen(toDesignBox(Rect(0, 0, frame.width, frame.height)));
        const bool sameStart = !held.empty() && !picture.held.empty() &&
                               held.front().first == picture.held.front().first &&
                               held.front().second == picture.held.front().second && !members.empty() &&
                               members.front() == runFirst;
        bool boxed = picture.holds && sameView(view, picture.view) && sameStart &&
                     changedBox(picture, held, heldBoxes, box);
        const Rect onScreen = box.intersection(screen);
        boxed = boxed &&
                onScreen.size.width * onScreen.size.height <= 0.5f * screen.size.width * screen.size.height;
        if (boxed && onScreen.size.empty()) {
            // Nothing the picture shows changes.
        } else if (boxed) {
            ++boxRedraws_;
            queue.beginTarget(picture.target->target(), view, false, Color4F(0, 0, 0, 0), false);
            queue.pushScissor(onScreen);
            for (size_t k : members) children[k]->visit(queue, world, flags);
            queue.popScissor();
            queue.endTarget();
        } else {
            queue.beginTarget(picture.target->target(), view, true, Color4F(0, 0, 0, 0), true);
            for (size_t k : members) children[k]->visit(queue, world, flags);
            queue.endTarget();
        }
        std::swap(picture.held, held);
        std::swap(picture.boxes, heldBoxes);
        picture.view = view;
        picture.holds = true;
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
    queue.addQuad(render::renderDevice().targetTexture(picture.target->target()), render::BlendMode::Normal,
                  quad);
    return redraw;
}

}  // namespace lk::nodes
