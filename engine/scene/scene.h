// Scene: the root of what the director shows. Its content size is the
// visible size at creation and its anchor is (0, 0). The director owns the
// running scene; main thread only.
#pragma once

#include "engine/scene/node.h"

namespace lk::scene {

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    bool init() override;
};

}  // namespace lk::scene
