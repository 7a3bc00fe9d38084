// MoveTo: moves its target to a position over a duration.
#pragma once

#include "engine/actions/move_by.h"

namespace lk::actions {

class MoveTo : public MoveBy {
public:
    static RefPtr<MoveTo> create(float duration, Vec2 position);
    MoveTo(float duration, Vec2 position) : MoveBy(duration, {}), end_(position) {}

    void startWithTarget(scene::Node* target) override;
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

}  // namespace lk::actions
