// LayerColorGroup: colour layers of one parent that cost one layer of fill
// where they overlap. Each member is an ordinary LayerColor child of the
// parent, at its own z, with its own actions and removal; the group only
// changes how the members draw. Wherever nothing else the parent draws
// between two members lies (its children in between, with their subtrees),
// the members there are drawn as one quad of their combined colour by the
// lowest of them; where a node in between does lie, the members below it
// and those above it are combined apart, so what ends up on screen is the
// same as each layer drawn whole in its place (up to rounding of the
// combined colour).
//
// Nodes in between are measured by what they draw: sprites, render
// targets and colour layers by their boxes, plain nodes, layers and menus
// by their children; any other kind counts as covering every member (so
// nothing is combined across it). The members share one parent; a member
// that is turned or has children of its own draws itself whole (and counts
// as a node in between).
//
// The group is held by its members; it forgets a member when the member
// leaves the stage. Main thread only.
#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/nodes/layer_color.h"

namespace lk::nodes {

class LayerColorGroup : public Ref {
public:
    static RefPtr<LayerColorGroup> create();
    // A member of width x height (like LayerColor::create); add it to the
    // parent that all members share.
    RefPtr<LayerColor> createLayer(Color4B color, float width, float height);

    // What a member draws, in its parent's space, as the members and their
    // neighbours stand now (planned again each time the lowest member
    // draws). Null: the member draws itself whole.
    struct Piece {
        Rect rect;
        Color4B color;  // premultiplied
    };
    const std::vector<Piece>* piecesOf(const LayerColor* member);

private:
    class Member;

    void plan(scene::Node* parent);
    void forget(const LayerColor* member);

    std::vector<const LayerColor*> members_;
    // Per member, as members_ lists them.
    std::vector<std::vector<Piece>> pieces_;
    std::vector<bool> planned_;
};

}  // namespace lk::nodes
