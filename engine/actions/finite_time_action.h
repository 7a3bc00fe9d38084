// FiniteTimeAction: an action with a duration (zero or negative durations
// complete at their first step). advance() is the exact-time step that
// composite actions use: it returns the part of dt left over after the action
// finished (0 while it is still running).
#pragma once

#include "engine/actions/action.h"

namespace lk::actions {

class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}

    float getDuration() const { return duration_; }
    void startWithTarget(scene::Node* target) override;
    void step(float dt) override { advance(dt); }
    bool isDone() const override { return done_; }
    // Seconds since the start (may pass the duration by the leftover).
    double getElapsed() const { return elapsed_; }

    // Advances by dt; returns the unused time once done, else 0.
    virtual double advance(double dt) = 0;

    RefPtr<FiniteTimeAction> cloneFinite() const;
    RefPtr<FiniteTimeAction> reverseFinite() const;

protected:
    float duration_;
    double elapsed_ = 0.0;
    bool done_ = false;
};

// Takes ownership of a freshly made action of a known concrete type.
template <typename T>
RefPtr<T> downcast(RefPtr<Action> action) {
    return RefPtr<T>(static_cast<T*>(action.get()));
}

}  // namespace lk::actions
