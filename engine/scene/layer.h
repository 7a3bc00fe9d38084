// Layer: a full-screen node that screens derive from. Content size is the
// visible size at creation, anchor (0, 0). Main thread only.
#pragma once

#include "engine/scene/node.h"

namespace lk::scene {

class Layer : public Node {
public:
    static RefPtr<Layer> create();
    bool init() override;
    // A layer draws only its children.
    bool drawsNothing() const override { return !isVisible() || childrenDrawNothing(); }
};

}  // namespace lk::scene
