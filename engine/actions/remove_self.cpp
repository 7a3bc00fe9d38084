/*
 * Takes the target out of its parent when the instant action fires, passing on the cleanup flag
 * given at creation.
 */
#include "engine/actions/remove_self.h"

#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<RemoveSelf> RemoveSelf::create(bool cleanup) { return makeRef<RemoveSelf>(cleanup); }

void RemoveSelf::execute() {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace lk::actions
