// Show: Shows its target at once.
#pragma once

#include "engine/actions/action_instant.h"

namespace lk::actions {

class Show : public ActionInstant {
public:
    static RefPtr<Show> create();
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

protected:
    void execute() override;
};

}  // namespace lk::actions
