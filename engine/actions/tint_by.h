// TintBy: adds a signed amount to each colour channel of its target over a
// duration, relative to its colour when the action starts (clamped to 0..255).
#pragma once

#include <cstdint>

#include "engine/actions/action_interval.h"
#include "engine/base/color.h"

namespace lk::actions {

class TintBy : public ActionInterval {
public:
    static RefPtr<TintBy> create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
        : ActionInterval(duration), deltaR_(deltaRed), deltaG_(deltaGreen), deltaB_(deltaBlue) {}

    void startWithTarget(scene::Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

private:
    int16_t deltaR_, deltaG_, deltaB_;
    Color3B start_;
};

}  // namespace lk::actions
