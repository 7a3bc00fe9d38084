// TintTo: changes its target's colour to a colour over a duration.
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/base/color.h"

namespace lk::actions {

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float duration, Color3B color);
    static RefPtr<TintTo> create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    TintTo(float duration, Color3B color) : ActionInterval(duration), end_(color) {}

    void startWithTarget(scene::Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

private:
    Color3B end_;
    Color3B start_;
};

}  // namespace lk::actions
