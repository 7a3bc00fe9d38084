/*
 * Runs a list of actions side by side. All start together and each gets the full step; the group
 * is done once every one of them is, and stopping reaches those still running.
 */
#include "engine/actions/spawn.h"

#include <algorithm>

namespace lk::actions {

RefPtr<Spawn> Spawn::create(ActionList actions) { return makeRef<Spawn>(std::move(actions)); }

Spawn::Spawn(ActionList actions) : ActionGroup(std::move(actions), false) {}

void Spawn::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& a : actions_) a->startWithTarget(target);
}

double Spawn::advance(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    bool allDone = true;
    for (auto& a : actions_) {
        if (!a->isDone()) a->advance(dt);
        // Checked after each action, as any of them may stop the whole group midway.
        if (!target_) return 0.0;  // a call step stopped this spawn
        allDone = allDone && a->isDone();
    }
    if (!allDone) return 0.0;
    done_ = true;
    // The leftover comes from the group's own clock: with duration 1.0, a step of 0.3 from 0.9
    // leaves 0.2.
    return std::max(0.0, elapsed_ - duration_);
}

void Spawn::stop() {
    for (auto& a : actions_)
        if (!a->isDone()) a->stop();
    ActionInterval::stop();
}

RefPtr<Action> Spawn::clone() const { return create(cloneAll()); }

RefPtr<Action> Spawn::reverse() const {
    ActionList reversed = reverseAll(false);
    if (reversed.empty() && !actions_.empty()) return nullptr;
    return create(std::move(reversed));
}

}  // namespace lk::actions
