#include "engine/actions/jump_by.h"

#include <cmath>

namespace lk::actions {

RefPtr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return makeRef<JumpBy>(duration, delta, height, jumps);
}

Vec2 JumpBy::offsetAt(float t) const {
    float hop = jumps_ > 0 && t < 1.0f ? std::fmod(t * static_cast<float>(jumps_), 1.0f) : 0.0f;
    float lift = height_ * 4.0f * hop * (1.0f - hop);
    return {delta_.x * t, delta_.y * t + lift};
}

RefPtr<Action> JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
RefPtr<Action> JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

}  // namespace lk::actions
