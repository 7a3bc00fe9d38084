// FadeOut: fades its target out (to opacity 0) over a duration.
#pragma once

#include "engine/actions/fade_to.h"

namespace lk::actions {

class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
};

}  // namespace lk::actions
