/*
 * Makes the target visible when the instant action fires; its reverse is a Hide, so reversed
 * groups can undo it.
 */
#include "engine/actions/show.h"

#include "engine/actions/hide.h"
#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<Show> Show::create() { return makeRef<Show>(); }
RefPtr<Action> Show::clone() const { return create(); }
RefPtr<Action> Show::reverse() const { return Hide::create(); }

void Show::execute() {
    if (target_) target_->setVisible(true);
}

}  // namespace lk::actions
