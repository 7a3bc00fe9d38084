// JumpBy: moves its target by a delta in `jumps` parabolic hops that reach
// `height` above the straight line, relative to where the target starts
// (and, like MoveBy, adding up with other moves). A delta of (0, 0) is a
// jump on the spot that ends where it started.
#pragma once

#include "engine/actions/move_by.h"

namespace lk::actions {

class JumpBy : public MoveBy {
public:
    static RefPtr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : MoveBy(duration, delta), height_(height), jumps_(jumps) {}

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

protected:
    Vec2 offsetAt(float t) const override;

    float height_;
    int jumps_;
};

}  // namespace lk::actions
