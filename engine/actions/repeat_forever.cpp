/*
 * Loops one inner action on the target until stopped. Each step spends its time on the current
 * round and restarts the inner action whenever it ends, so the inner action is already started
 * again when the next step comes. Without an inner action it counts as done from the outset.
 */
#include "engine/actions/repeat_forever.h"

namespace lk::actions {

RefPtr<RepeatForever> RepeatForever::create(RefPtr<FiniteTimeAction> action) {
    return makeRef<RepeatForever>(std::move(action));
}

void RepeatForever::startWithTarget(scene::Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!inner_) return;
    double left = dt;
    for (;;) {
        left = inner_->advance(left);
        // The inner action may have stopped this one during advance, so the target is checked
        // before any restart.
        if (!target_ || !inner_->isDone()) return;
        inner_->startWithTarget(target_);
        // A round that took no time would repeat without end within this step.
        if (inner_->getDuration() <= kTimeEpsilon || left <= 0.0) return;
    }
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

RefPtr<Action> RepeatForever::clone() const { return create(inner_ ? inner_->cloneFinite() : nullptr); }

RefPtr<Action> RepeatForever::reverse() const {
    RefPtr<FiniteTimeAction> r = inner_ ? inner_->reverseFinite() : nullptr;
    // Null when the inner action has no reverse.
    return r ? create(r) : nullptr;
}

}  // namespace lk::actions
