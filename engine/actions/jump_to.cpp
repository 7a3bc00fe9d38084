/*
 * Turns a fixed destination into the delta that JumpBy runs on.
 */
#include "engine/actions/jump_to.h"

#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<JumpTo> JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return makeRef<JumpTo>(duration, position, height, jumps);
}

void JumpTo::startWithTarget(scene::Node* target) {
    JumpBy::startWithTarget(target);
    // Worked out at every start, so a repeat from elsewhere still aims at end_: from x = 10 to 30
    // the delta is 20.
    delta_ = end_ - target->getPosition();
}

RefPtr<Action> JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

}  // namespace lk::actions
