/*
 * Moves the node along a straight line with parabolic hops added in y, starting from the position
 * read at start.
 */
#include "engine/actions/jump_by.h"

#include <cmath>

#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return makeRef<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // With 2 jumps, t = 0.25 gives hop 0.5, the top of the first arc, where lift equals height_.
    float hop = jumps_ > 0 ? std::fmod(t * static_cast<float>(jumps_), 1.0f) : 0.0f;
    if (t >= 1.0f) hop = 0.0f;  // fmod(n, 1) is 0 too, but keep the end exact
    float lift = height_ * 4.0f * hop * (1.0f - hop);
    Vec2 current = target_->getPosition();
    // previous_ is the position last written here, so a difference came from elsewhere and shifts
    // the rest of the path.
    start_ += current - previous_;
    Vec2 next = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    target_->setPosition(next);
    previous_ = next;
}

RefPtr<Action> JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
// Only the delta is negated; the hops still rise.
RefPtr<Action> JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

}  // namespace lk::actions
