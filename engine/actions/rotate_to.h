// RotateTo: turns its target to an angle in degrees over a duration, the
// short way round (at most 180 degrees).
#pragma once

#include "engine/actions/action_interval.h"

namespace lk::actions {

class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> create(float duration, float degrees);
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}

    void startWithTarget(scene::Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

private:
    float end_;
    float start_ = 0, delta_ = 0;
};

}  // namespace lk::actions
