/*
 * Resets the clock at each start, so one action can run again, and narrows copies to the finite
 * type.
 */
#include "engine/actions/finite_time_action.h"

namespace lk::actions {

void FiniteTimeAction::startWithTarget(scene::Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
}

// downcast does not check the type, so clone() must return a FiniteTimeAction.
RefPtr<FiniteTimeAction> FiniteTimeAction::cloneFinite() const { return downcast<FiniteTimeAction>(clone()); }

RefPtr<FiniteTimeAction> FiniteTimeAction::reverseFinite() const {
    return downcast<FiniteTimeAction>(reverse());
}

}  // namespace lk::actions
