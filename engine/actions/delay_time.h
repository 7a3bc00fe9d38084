// DelayTime: does nothing for a duration (a wait inside a sequence).
#pragma once

#include "engine/actions/action_interval.h"

namespace lk::actions {

class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float duration);
    using ActionInterval::ActionInterval;
    void update(float) override {}
    RefPtr<Action> clone() const override { return create(duration_); }
    RefPtr<Action> reverse() const override { return create(duration_); }
};

}  // namespace lk::actions
