/*
 * Turns the target to a fixed angle; the signed turn is worked out at start, from the rotation
 * found there.
 */
#include "engine/actions/rotate_to.h"

#include <cmath>

#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) { return makeRef<RotateTo>(duration, degrees); }

void RotateTo::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // fmod leaves a value between -360 and 360, so one correction is enough: from 350 to 10 gives
    // -340, then +20.
    delta_ = std::fmod(end_ - start_, 360.0f);
    if (delta_ > 180.0f) delta_ -= 360.0f;
    if (delta_ < -180.0f) delta_ += 360.0f;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RefPtr<Action> RotateTo::clone() const { return create(duration_, end_); }

}  // namespace lk::actions
