/*
 * Moves each axis in a straight line from the scale read at start to the end scale. The start and
 * end fields are shared with subclasses, which may replace the end values once startWithTarget has
 * run.
 */
#include "engine/actions/scale_to.h"

#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) { return makeRef<ScaleTo>(duration, scale, scale); }
RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeRef<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

// The end scale is enough, since a copy reads its own start values when it is started.
RefPtr<Action> ScaleTo::clone() const { return create(duration_, endX_, endY_); }

}  // namespace lk::actions
