/*
 * Blends opacity from the value read at start to end_; a clone carries only duration and end, and
 * reads its own start.
 */
#include "engine/actions/fade_to.h"

#include "engine/actions/byte_lerp.h"
#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<FadeTo> FadeTo::create(float duration, uint8_t opacity) { return makeRef<FadeTo>(duration, opacity); }

void FadeTo::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // From 255 to 0 at t = 0.5 gives 127.5, set as 128.
    if (target_) target_->setOpacity(lerpByte(start_, end_, t));
}

RefPtr<Action> FadeTo::clone() const { return create(duration_, end_); }

}  // namespace lk::actions
