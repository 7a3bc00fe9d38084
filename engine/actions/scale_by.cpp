/*
 * Scales relative to the target's scale at start, by turning the factors into end values that the
 * inherited update then interpolates towards.
 */
#include "engine/actions/scale_by.h"

namespace lk::actions {

RefPtr<ScaleBy> ScaleBy::create(float duration, float factor) { return makeRef<ScaleBy>(duration, factor, factor); }
RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return makeRef<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(scene::Node* target) {
    // The base call reads startX_ and startY_, so it must come before the products.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

RefPtr<Action> ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

RefPtr<Action> ScaleBy::reverse() const {
    // Factor 2 reverses to 0.5; a factor of 0 has no inverse and stays 0, avoiding a division by
    // zero.
    return create(duration_, factorX_ != 0 ? 1.0f / factorX_ : 0.0f, factorY_ != 0 ? 1.0f / factorY_ : 0.0f);
}

}  // namespace lk::actions
