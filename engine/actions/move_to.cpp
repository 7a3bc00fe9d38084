/*
 * Sets MoveBy's delta at each start from the node's position then; outside moves during the run
 * shift the end point too.
 */
#include "engine/actions/move_to.h"

#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<MoveTo> MoveTo::create(float duration, Vec2 position) { return makeRef<MoveTo>(duration, position); }

void MoveTo::startWithTarget(scene::Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

RefPtr<Action> MoveTo::clone() const { return create(duration_, end_); }

}  // namespace lk::actions
