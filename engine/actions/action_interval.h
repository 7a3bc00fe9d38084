// ActionInterval: a finite action that changes its target smoothly. Subclasses
// implement update(t) with t from 0 (start) to 1 (end); easings call update
// with a curved t, which may leave 0..1 (back and elastic curves overshoot).
#pragma once

#include "engine/actions/finite_time_action.h"

namespace lk::actions {

class ActionInterval : public FiniteTimeAction {
public:
    using FiniteTimeAction::FiniteTimeAction;
    double advance(double dt) override;
    // Applies progress t (0..1, may overshoot under an easing).
    virtual void update(float t) = 0;
    RefPtr<ActionInterval> cloneInterval() const { return downcast<ActionInterval>(clone()); }

protected:
    // update(t) for composite actions: advances forward to progress t (never back).
    void seek(float t);
};

}  // namespace lk::actions
