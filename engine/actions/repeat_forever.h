// RepeatForever: restarts an action each time it ends, until stopped. The
// time left over by one round goes to the next; an action that takes no time
// runs once per step (never in an endless loop).
#pragma once

#include "engine/actions/finite_time_action.h"

namespace lk::actions {

class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(RefPtr<FiniteTimeAction> action);
    explicit RepeatForever(RefPtr<FiniteTimeAction> action) : inner_(std::move(action)) {}

    void startWithTarget(scene::Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return !inner_; }
    void stop() override;
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
};

}  // namespace lk::actions
