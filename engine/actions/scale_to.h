// ScaleTo: scales its target to a scale (uniform or per axis) over a duration.
#pragma once

#include "engine/actions/action_interval.h"

namespace lk::actions {

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

    void startWithTarget(scene::Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

protected:
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

}  // namespace lk::actions
