/*
 * Drives a node's percentage linearly from the value found at start to end_.
 */
#include "engine/actions/progress_to.h"

#include "engine/actions/percentage_target.h"
#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<ProgressTo> ProgressTo::create(float duration, float percent) { return makeRef<ProgressTo>(duration, percent); }

void ProgressTo::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    // Null when the node lacks the interface; update() then does nothing.
    bar_ = dynamic_cast<PercentageTarget*>(target);
    start_ = bar_ ? bar_->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    // target_ is checked as well because stop() clears it but leaves bar_ set.
    if (target_ && bar_) bar_->setPercentage(start_ + (end_ - start_) * t);
}

}  // namespace lk::actions
