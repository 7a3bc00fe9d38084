// FadeIn: fades its target in (to opacity 255) over a duration.
#pragma once

#include "engine/actions/fade_to.h"

namespace lk::actions {

class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
};

}  // namespace lk::actions
