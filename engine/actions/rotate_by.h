// RotateBy: turns its target by an angle in degrees (positive clockwise)
// over a duration, relative to its rotation when the action starts.
#pragma once

#include "engine/actions/action_interval.h"

namespace lk::actions {

class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(float duration, float degrees);
    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}

    void startWithTarget(scene::Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

private:
    float delta_;
    float start_ = 0;
};

}  // namespace lk::actions
