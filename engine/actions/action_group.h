// ActionGroup: the shared part of Sequence and Spawn, a list of finite
// actions run on one target. Under an easing a group only moves forward to
// the eased progress (its parts cannot run backwards).
#pragma once

#include <type_traits>
#include <vector>

#include "engine/actions/action_interval.h"

namespace lk::actions {

using ActionList = std::vector<RefPtr<FiniteTimeAction>>;

// Lets the variadic factories take any mix of action pointers (but not a list).
template <typename... Actions>
using EnableIfActions = std::enable_if_t<
    (sizeof...(Actions) > 0) && (std::is_convertible_v<Actions, RefPtr<FiniteTimeAction>> && ...)>;

class ActionGroup : public ActionInterval {
public:
    // Drops null entries; lasts the sum (sequential) or the longest of the parts.
    ActionGroup(ActionList actions, bool sequential);
    void update(float t) override { seek(t); }
    const ActionList& getActions() const { return actions_; }

protected:
    ActionList cloneAll() const;
    // The reversed parts in the given order, or an empty list when one has no reverse.
    ActionList reverseAll(bool backwards) const;

    ActionList actions_;
};

}  // namespace lk::actions
