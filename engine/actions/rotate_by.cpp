/*
 * Turns the target by a fixed angle. The rotation is read once at start, and each update sets
 * start plus a share of the angle, so rounding errors do not build up from frame to frame.
 */
#include "engine/actions/rotate_by.h"

#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<RotateBy> RotateBy::create(float duration, float degrees) { return makeRef<RotateBy>(duration, degrees); }

void RotateBy::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RefPtr<Action> RotateBy::clone() const { return create(duration_, delta_); }
RefPtr<Action> RotateBy::reverse() const { return create(duration_, -delta_); }

}  // namespace lk::actions
