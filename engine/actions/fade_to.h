// FadeTo: changes its target's opacity to a value over a duration, from the
// opacity it has when the action starts.
#pragma once

#include <cstdint>

#include "engine/actions/action_interval.h"

namespace lk::actions {

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

    void startWithTarget(scene::Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

protected:
    uint8_t end_;
    uint8_t start_ = 255;
};

}  // namespace lk::actions
