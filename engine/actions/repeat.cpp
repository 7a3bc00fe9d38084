/*
 * Plays one inner action a fixed number of times on the same target. Starting resets the count of
 * finished rounds; advance then feeds time to the inner action, restarts it after each round but
 * the last, and returns the time it did not use.
 */
#include "engine/actions/repeat.h"

namespace lk::actions {

RefPtr<Repeat> Repeat::create(RefPtr<FiniteTimeAction> action, unsigned times) {
    return makeRef<Repeat>(std::move(action), times);
}

// The base is initialised before inner_, so the duration is read before the move empties action. A
// null action gives zero rounds, which keeps startWithTarget and advance from touching inner_.
Repeat::Repeat(RefPtr<FiniteTimeAction> action, unsigned times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(times) : 0.0f),
      inner_(std::move(action)),
      times_(inner_ ? times : 0) {}

void Repeat::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

double Repeat::advance(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    double left = dt;
    while (completed_ < times_) {
        // With a 0.5 s action, 3 rounds and a step of 1.2, the rounds leave 0.7, then 0.2, and the
        // third is still running.
        left = inner_->advance(left);
        if (!target_) return 0.0;  // a call step stopped this repeat
        if (!inner_->isDone()) return 0.0;
        if (++completed_ < times_) inner_->startWithTarget(target_);
    }
    done_ = true;
    return left;
}


void Repeat::stop() {
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

RefPtr<Action> Repeat::clone() const { return create(inner_ ? inner_->cloneFinite() : nullptr, times_); }

RefPtr<Action> Repeat::reverse() const {
    RefPtr<FiniteTimeAction> r = inner_ ? inner_->reverseFinite() : nullptr;
    return r ? create(r, times_) : nullptr;
}

}  // namespace lk::actions
