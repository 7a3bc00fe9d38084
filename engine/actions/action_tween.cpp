/*
 * Feeds the setter a linear blend: 10 to 20 at t = 0.25 gives 12.5. After stop() the setter is no
 * longer called.
 */
#include "engine/actions/action_tween.h"

namespace lk::actions {

RefPtr<ActionTween> ActionTween::create(float duration, float from, float to, Setter setter) {
    return makeRef<ActionTween>(duration, from, to, std::move(setter));
}

void ActionTween::update(float t) {
    if (target_ && setter_) setter_(from_ + (to_ - from_) * t);
}

}  // namespace lk::actions
