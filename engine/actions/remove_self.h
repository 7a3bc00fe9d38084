// RemoveSelf: removes its target from its parent at once (with cleanup by
// default, which also stops the target's actions).
#pragma once

#include "engine/actions/action_instant.h"

namespace lk::actions {

class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    RefPtr<Action> clone() const override { return create(cleanup_); }

protected:
    void execute() override;

private:
    bool cleanup_;
};

}  // namespace lk::actions
