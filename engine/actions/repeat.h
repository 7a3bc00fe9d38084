// Repeat: runs an action a number of times; each round restarts it (so "by"
// actions add up) and gets the time the previous round left over.
#pragma once

#include "engine/actions/action_interval.h"

namespace lk::actions {

class Repeat : public ActionInterval {
public:
    static RefPtr<Repeat> create(RefPtr<FiniteTimeAction> action, unsigned times);
    Repeat(RefPtr<FiniteTimeAction> action, unsigned times);

    void startWithTarget(scene::Node* target) override;
    double advance(double dt) override;
    // Under an easing: moves forward to progress t.
    void update(float t) override { seek(t); }
    void stop() override;
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
};

}  // namespace lk::actions
