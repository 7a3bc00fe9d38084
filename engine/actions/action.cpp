/*
 * Binds an action to its node through a raw, non-owning pointer.
 */
#include "engine/actions/action.h"

namespace lk::actions {

void Action::startWithTarget(scene::Node* target) { target_ = target; }

}  // namespace lk::actions
