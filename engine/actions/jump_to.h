// JumpTo: hops its target to a position (see JumpBy).
#pragma once

#include "engine/actions/jump_by.h"

namespace lk::actions {

class JumpTo : public JumpBy {
public:
    static RefPtr<JumpTo> create(float duration, Vec2 position, float height, int jumps);
    JumpTo(float duration, Vec2 position, float height, int jumps)
        : JumpBy(duration, {}, height, jumps), end_(position) {}

    void startWithTarget(scene::Node* target) override;
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

}  // namespace lk::actions
