// MoveBy: moves its target by a delta over a duration, relative to where the
// target is when the action starts. Moves that run at the same time on one
// node add up, and a position set from outside during the move shifts it.
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/base/vec2.h"

namespace lk::actions {

class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

    void startWithTarget(scene::Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace lk::actions
