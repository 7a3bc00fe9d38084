/*
 * Hides the target at once, or does nothing without one; the reverse is a Show, whatever the
 * node's visibility was before.
 */
#include "engine/actions/hide.h"

#include "engine/actions/show.h"
#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<Hide> Hide::create() { return makeRef<Hide>(); }
RefPtr<Action> Hide::clone() const { return create(); }
RefPtr<Action> Hide::reverse() const { return Show::create(); }

void Hide::execute() {
    if (target_) target_->setVisible(false);
}

}  // namespace lk::actions
