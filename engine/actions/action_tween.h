// ActionTween: calls a setter with a value going from `from` to `to` over a
// duration, for properties no other action knows.
#pragma once

#include <functional>

#include "engine/actions/action_interval.h"

namespace lk::actions {

class ActionTween : public ActionInterval {
public:
    using Setter = std::function<void(float value)>;
    static RefPtr<ActionTween> create(float duration, float from, float to, Setter setter);
    ActionTween(float duration, float from, float to, Setter setter)
        : ActionInterval(duration), from_(from), to_(to), setter_(std::move(setter)) {}

    void update(float t) override;
    RefPtr<Action> clone() const override { return create(duration_, from_, to_, setter_); }
    RefPtr<Action> reverse() const override { return create(duration_, to_, from_, setter_); }

private:
    float from_, to_;
    Setter setter_;
};

}  // namespace lk::actions
