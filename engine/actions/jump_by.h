// JumpBy: moves its target by a delta in `jumps` parabolic hops that reach
// `height` above the straight line, relative to where the target starts.
// A delta of (0, 0) is a jump on the spot that ends where it started.
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/base/vec2.h"

namespace lk::actions {

class JumpBy : public ActionInterval {
public:
    static RefPtr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps) {}

    void startWithTarget(scene::Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

protected:
    Vec2 delta_;
    float height_;
    int jumps_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace lk::actions
