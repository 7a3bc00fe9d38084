/*
 * Splits the area of overlapping colour layers into cells and draws each stack of layers over a
 * cell as one blended quad. Each member asks piecesOf() what to draw; the lowest visible member's
 * request runs plan() for the whole parent, and the members above it read the stored result. This
 * relies on members drawing in child order, lowest first. members_, pieces_ and planned_ are
 * parallel lists that must grow and shrink together.
 */
#include "engine/nodes/layer_color_group.h"

#include <algorithm>
#include <typeinfo>

#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/quad.h"
#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"

namespace lk::nodes {

// The layer handed out by createLayer(). It holds a counted reference to the group while the group
// keeps a bare pointer back, so there is no ownership cycle, and the destructor must take that
// pointer out of the list.
class LayerColorGroup::Member : public LayerColor {
public:
    explicit Member(RefPtr<LayerColorGroup> group) : group_(std::move(group)) {}
    ~Member() override { group_->forget(this); }

    void visit(render::RenderQueue& queue, const AffineTransform& parentWorld, uint32_t flags) override {
        // Pieces are in the parent's space: every member maps them through
        // the same transform, so neighbouring pieces meet without a seam.
        parentWorld_ = parentWorld;
        LayerColor::visit(queue, parentWorld, flags);
    }
    void draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) override {
        const std::vector<Piece>* pieces = group_->piecesOf(this);
        // Null and empty differ: null draws the whole layer through its own transform, while an
        // empty list draws nothing, because lower members already carry this one's colour.
        if (!pieces) return LayerColor::draw(queue, world, flags);
        for (const Piece& piece : *pieces)
            addLocalQuad(queue, parentWorld_, piece.rect, QuadUV{}, piece.color, render::TextureHandle(),
                         render::BlendMode::Normal);
    }

private:
    RefPtr<LayerColorGroup> group_;
    AffineTransform parentWorld_;
};

namespace {

// Scaling and moving keep a rectangle upright. A quarter turn would too, but it has nonzero b and
// c and is treated as turned.
bool isAxisAligned(const AffineTransform& t) { return t.b == 0 && t.c == 0; }

Rect localBox(const scene::Node* node) {
    const Size size = node->getContentSize();
    return Rect(0, 0, size.width, size.height);
}

// What a node in between the members draws, in the parent's space: boxes,
// or `everywhere` when its kind may draw outside any box we know of.
struct Cover {
    std::vector<Rect> boxes;
    bool everywhere = false;

    // The comparisons are strict, so a point on an edge is outside. plan() asks about cell
    // centres, which lie between edges.
    bool contains(Vec2 point) const {
        if (everywhere) return true;
        for (const Rect& box : boxes)
            if (point.x > box.minX() && point.x < box.maxX() && point.y > box.minY() && point.y < box.maxY())
                return true;
        return false;
    }
};

// Collects boxes through the subtree, joining each child's transform to its parent's so that all
// end up in the space the members share. A hidden node is skipped with its children, and once
// `everywhere` is set no more boxes are needed.
void measure(const scene::Node* node, const AffineTransform& toParent, Cover& cover) {
    if (!node->isVisible() || cover.everywhere) return;
    // Plain nodes and layers are matched by exact type, since a subclass of them could draw
    // something of its own. The casts accept subclasses of the listed kinds as well.
    const std::type_info& kind = typeid(*node);
    if (dynamic_cast<const LayerColor*>(node) || dynamic_cast<const Sprite*>(node) ||
        dynamic_cast<const RenderTexture*>(node)) {
        const Rect box = localBox(node);
        if (box.size.width > 0 && box.size.height > 0) cover.boxes.push_back(toParent.applyRect(box));
    } else if (kind != typeid(scene::Node) && kind != typeid(scene::Layer) &&
               !dynamic_cast<const Menu*>(node) && !dynamic_cast<const MenuItem*>(node)) {
        cover.everywhere = true;
        return;
    }
    for (const auto& child : node->getChildren())
        measure(child.get(), child->getNodeToParentTransform().concat(toParent), cover);
}

// One step in drawing order: a member uses rect and color, a node in between uses cover.
struct Entry {
    int member = -1;  // index in members_, or -1 for a node in between
    Rect rect;
    Color4F color;  // premultiplied
    Cover cover;
};

Color4B toBytes(const Color4F& premultiplied) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128, and 1.0 gives 255.5, which is
    // cut to 255.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return Color4B(byte(premultiplied.r), byte(premultiplied.g), byte(premultiplied.b),
                   byte(premultiplied.a));
}

}  // namespace

RefPtr<LayerColorGroup> LayerColorGroup::create() { return makeRef<LayerColorGroup>(); }

RefPtr<LayerColor> LayerColorGroup::createLayer(Color4B color, float width, float height) {
    RefPtr<Member> layer = makeRef<Member>(RefPtr<LayerColorGroup>(this));
    if (!layer->init()) return nullptr;
    layer->setColor(Color3B(color.r, color.g, color.b));
    layer->setOpacity(color.a);
    layer->setContentSize(Size(width, height));
    // Listed after init() succeeds. A layer that fails earlier still runs its destructor, and
    // forget() then finds nothing to remove.
    members_.push_back(layer.get());
    pieces_.emplace_back();
    planned_.push_back(false);
    return layer;
}

void LayerColorGroup::forget(const LayerColor* member) {
    auto found = std::find(members_.begin(), members_.end(), member);
    if (found == members_.end()) return;
    const size_t index = static_cast<size_t>(found - members_.begin());
    members_.erase(found);
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(index));
    planned_.erase(planned_.begin() + static_cast<std::ptrdiff_t>(index));
}

const std::vector<LayerColorGroup::Piece>* LayerColorGroup::piecesOf(const LayerColor* member) {
    scene::Node* parent = member->getParent();
    if (!parent) return nullptr;
    // The lowest visible member of this parent plans for all of them.
    for (const auto& child : parent->getChildren()) {
        if (!child->isVisible() || std::find(members_.begin(), members_.end(), child.get()) == members_.end())
            continue;
        // A higher member leaves the plan alone, since the lowest one made it earlier in the same
        // drawing pass.
        if (child.get() == member) plan(parent);
        break;
    }
    // The member must be in the list, as the index is used without a check.
    const size_t index =
        static_cast<size_t>(std::find(members_.begin(), members_.end(), member) - members_.begin());
    return planned_[index] ? &pieces_[index] : nullptr;
}

void LayerColorGroup::plan(scene::Node* parent) {
    // Results for all members are cleared, not just those under this parent, which is why a group
    // serves one parent.
    for (auto& pieces : pieces_) pieces.clear();
    std::fill(planned_.begin(), planned_.end(), false);

    // The members that can be combined and the nodes drawn between them, in drawing order.
    const auto& children = parent->getChildren();
    std::vector<Entry> entries;
    size_t lastMember = 0;
    for (const auto& child : children) {
        if (!child->isVisible()) continue;
        const auto found = std::find(members_.begin(), members_.end(), child.get());
        // A member with children of its own, or turned, draws whole and counts as a node in between.
        const bool member = found != members_.end() && isAxisAligned(child->getNodeToParentTransform()) &&
                            child->getChildrenCount() == 0;
        // Nodes below the first combinable member can't come between two members, so they are left
        // out.
        if (!member && entries.empty()) continue;
        Entry entry;
        if (member) {
            entry.member = static_cast<int>(found - members_.begin());
            entry.rect = child->getNodeToParentTransform().applyRect(localBox(child.get()));
            entry.color =
                Color4F(premultipliedColor(child->getDisplayedColor(), child->getDisplayedOpacity()));
        } else {
            measure(child.get(), child->getNodeToParentTransform(), entry.cover);
        }
        entries.push_back(std::move(entry));
        // Holds a count, not an index: for member, sprite, member, sprite it ends at 3, and the
        // resize drops the last sprite.
        if (member) lastMember = entries.size();
    }
    entries.resize(lastMember);  // nodes above the highest member do not matter
    if (entries.empty()) return;

    // A grid of every edge: each cell lies wholly inside or outside each box.
    Rect bounds;
    bool first = true;
    for (const Entry& entry : entries) {
        if (entry.member < 0) continue;
        planned_[static_cast<size_t>(entry.member)] = true;
        bounds = first ? entry.rect : bounds.unionWith(entry.rect);
        first = false;
    }
    std::vector<float> xs{bounds.minX(), bounds.maxX()}, ys{bounds.minY(), bounds.maxY()};
    // Edges outside the members' bounds are clamped onto them and vanish as duplicates. With
    // bounds 0 to 100, a sprite from 80 to 150 leaves the edges 0, 80 and 100.
    auto addEdges = [&](const Rect& box) {
        xs.push_back(std::clamp(box.minX(), bounds.minX(), bounds.maxX()));
        xs.push_back(std::clamp(box.maxX(), bounds.minX(), bounds.maxX()));
        ys.push_back(std::clamp(box.minY(), bounds.minY(), bounds.maxY()));
        ys.push_back(std::clamp(box.maxY(), bounds.minY(), bounds.maxY()));
    };
    for (const Entry& entry : entries) {
        if (entry.member >= 0) addEdges(entry.rect);
        for (const Rect& box : entry.cover.boxes) addEdges(box);
    }
    for (auto* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }

    // Writing the test as j + 1 avoids unsigned underflow. Bounds of zero width or height leave
    // one edge on that axis, so there are no cells and the members draw nothing.
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const Rect cell(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            const Vec2 centre = cell.center();
            // Members over the cell combine, bottom up, until a node in
            // between covers it; the lowest of each run draws the run.
            int owner = -1;
            Color4F run(0, 0, 0, 0);
            // Ends a run by giving its quad to the owner. With members A and B, a covering sprite,
            // then C, A draws A and B combined and C draws itself above the sprite.
            auto flush = [&] {
                if (owner >= 0) pieces_[static_cast<size_t>(owner)].push_back({cell, toBytes(run)});
                owner = -1;
                run = Color4F(0, 0, 0, 0);
            };
            for (const Entry& entry : entries) {
                if (entry.member < 0) {
                    if (entry.cover.contains(centre)) flush();
                    continue;
                }
                if (!entry.rect.containsPoint(centre)) continue;
                if (owner < 0) owner = entry.member;
                // Premultiplied "over" blending, with the new layer on top. Red (0.5, 0, 0, 0.5)
                // under blue (0, 0, 0.5, 0.5) gives (0.25, 0, 0.5, 0.75).
                const float keep = 1.0f - entry.color.a;
                run = Color4F(entry.color.r + run.r * keep, entry.color.g + run.g * keep,
                              entry.color.b + run.b * keep, entry.color.a + run.a * keep);
            }
            // The topmost run has no node above it to end it.
            flush();
        }
    }
}

}  // namespace lk::nodes
