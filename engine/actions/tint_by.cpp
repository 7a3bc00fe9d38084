/*
 * Shifts the target's colour by signed amounts. The colour is read once at start, and each update
 * works from that reading, so rounding to whole bytes does not add up over the frames.
 */
#include "engine/actions/tint_by.h"

#include "engine/actions/byte_lerp.h"
#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<TintBy> TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return makeRef<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

void TintBy::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // Byte plus int16_t is added as int, so 200 + 100 gives 300 here instead of wrapping at 256.
    target_->setColor({lerpByte(start_.r, start_.r + deltaR_, t), lerpByte(start_.g, start_.g + deltaG_, t),
                       lerpByte(start_.b, start_.b + deltaB_, t)});
}

RefPtr<Action> TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

RefPtr<Action> TintBy::reverse() const {
    return create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                  static_cast<int16_t>(-deltaB_));
}

}  // namespace lk::actions
