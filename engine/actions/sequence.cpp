/*
 * Runs a list of actions in order, with current_ marking the one in progress. Starting begins only
 * the first; advance passes the leftover time along, starts each later action as it is reached,
 * and returns what remains after the last.
 */
#include "engine/actions/sequence.h"

namespace lk::actions {

RefPtr<Sequence> Sequence::create(ActionList actions) { return makeRef<Sequence>(std::move(actions)); }

Sequence::Sequence(ActionList actions) : ActionGroup(std::move(actions), true) {}

void Sequence::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}

double Sequence::advance(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    double left = dt;
    while (current_ < actions_.size()) {
        left = actions_[current_]->advance(left);
        if (!target_) return 0.0;  // a call step stopped this sequence
        if (!actions_[current_]->isDone()) return 0.0;
        if (++current_ < actions_.size()) actions_[current_]->startWithTarget(target_);
    }
    done_ = true;
    return left;
}

void Sequence::stop() {
    // Only the current action is running: earlier ones have ended and later ones have not started.
    // After the end, current_ equals the list size and nothing is left to stop.
    if (current_ < actions_.size()) actions_[current_]->stop();
    ActionInterval::stop();
}

RefPtr<Action> Sequence::clone() const { return create(cloneAll()); }

RefPtr<Action> Sequence::reverse() const {
    ActionList reversed = reverseAll(true);
    // An empty result from a non-empty list means the actions could not be reversed; an empty
    // sequence still reverses to an empty one.
    if (reversed.empty() && !actions_.empty()) return nullptr;
    return create(std::move(reversed));
}

}  // namespace lk::actions
