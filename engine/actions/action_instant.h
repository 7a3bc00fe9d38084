// ActionInstant: an action that happens at once, in the step in which it is
// reached, and passes the whole of that step on.
#pragma once

#include "engine/actions/finite_time_action.h"

namespace lk::actions {

class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant() : FiniteTimeAction(0.0f) {}
    double advance(double dt) override;

protected:
    virtual void execute() = 0;
};

}  // namespace lk::actions
