/*
 * Places the node at start plus a share of the delta on each update, with the start following
 * outside changes so that parallel moves add up.
 */
#include "engine/actions/move_by.h"

#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<MoveBy> MoveBy::create(float duration, Vec2 delta) { return makeRef<MoveBy>(duration, delta); }

void MoveBy::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    Vec2 current = target_->getPosition();
    // If this move left x at 50 and it now reads 55, start_ shifts by 5 and the other change
    // survives.
    start_ += current - previous_;  // someone else moved the node meanwhile
    Vec2 next = start_ + delta_ * t;
    target_->setPosition(next);
    previous_ = next;
}

RefPtr<Action> MoveBy::clone() const { return create(duration_, delta_); }
RefPtr<Action> MoveBy::reverse() const { return create(duration_, -delta_); }

}  // namespace lk::actions
