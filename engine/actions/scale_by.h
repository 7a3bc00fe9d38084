// ScaleBy: multiplies its target's scale by a factor over a duration,
// relative to the scale when the action starts.
#pragma once

#include "engine/actions/scale_to.h"

namespace lk::actions {

class ScaleBy : public ScaleTo {
public:
    static RefPtr<ScaleBy> create(float duration, float factor);
    static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);
    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, factorX, factorY), factorX_(factorX), factorY_(factorY) {}

    void startWithTarget(scene::Node* target) override;
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

private:
    float factorX_, factorY_;
};

}  // namespace lk::actions
