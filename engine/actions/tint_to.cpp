/*
 * Blends the target's colour channel by channel from the one read at start to a fixed end colour.
 * Both ends stay unchanged while it runs, so each update depends only on the progress t.
 */
#include "engine/actions/tint_to.h"

#include "engine/actions/byte_lerp.h"
#include "engine/scene/node.h"

namespace lk::actions {

RefPtr<TintTo> TintTo::create(float duration, Color3B color) { return makeRef<TintTo>(duration, color); }
RefPtr<TintTo> TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

void TintTo::startWithTarget(scene::Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor({lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)});
}

// The start colour is left out, as the copy reads it afresh when started.
RefPtr<Action> TintTo::clone() const { return create(duration_, end_); }

}  // namespace lk::actions
