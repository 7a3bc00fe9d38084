/*
 * Builds a composite action's part list and total duration, and copies or reverses the parts one
 * by one.
 */
#include "engine/actions/action_group.h"

#include <algorithm>

namespace lk::actions {

ActionGroup::ActionGroup(ActionList actions, bool sequential) : ActionInterval(0.0f), actions_(std::move(actions)) {
    // Nulls go first because the loop below and both list methods dereference every entry.
    actions_.erase(std::remove(actions_.begin(), actions_.end(), nullptr), actions_.end());
    // Parts of 0.5 s and 1 s last 1.5 s in sequence, 1 s side by side.
    for (const auto& a : actions_)
        duration_ = sequential ? duration_ + a->getDuration() : std::max(duration_, a->getDuration());
}


ActionList ActionGroup::cloneAll() const {
    ActionList copies;
    for (const auto& a : actions_) copies.push_back(a->cloneFinite());
    return copies;
}

ActionList ActionGroup::reverseAll(bool backwards) const {
    ActionList reversed;
    for (const auto& a : actions_) {
        RefPtr<FiniteTimeAction> r = a->reverseFinite();
        if (!r) return {};
        reversed.push_back(r);
    }
    if (backwards) std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

}  // namespace lk::actions
