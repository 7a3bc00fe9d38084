// ProgressTo: moves a PercentageTarget node's percentage to a value over a
// duration (a zero duration sets it at once). On a node that is not a
// PercentageTarget it does nothing but take its time.
#pragma once

#include "engine/actions/action_interval.h"

namespace lk::actions {

class PercentageTarget;

class ProgressTo : public ActionInterval {
public:
    static RefPtr<ProgressTo> create(float duration, float percent);
    ProgressTo(float duration, float percent) : ActionInterval(duration), end_(percent) {}

    void startWithTarget(scene::Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override { return create(duration_, end_); }

private:
    float end_;
    float start_ = 0;
    PercentageTarget* bar_ = nullptr;
};

}  // namespace lk::actions
