// Spawn: runs actions at the same time; it lasts as long as the longest.
#pragma once

#include "engine/actions/action_group.h"

namespace lk::actions {

class Spawn : public ActionGroup {
public:
    static RefPtr<Spawn> create(ActionList actions);
    template <typename... Actions, typename = EnableIfActions<Actions...>>
    static RefPtr<Spawn> create(Actions&&... actions) {
        return create(ActionList{RefPtr<FiniteTimeAction>(actions)...});
    }
    explicit Spawn(ActionList actions);

    void startWithTarget(scene::Node* target) override;
    double advance(double dt) override;
    void stop() override;
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
};

}  // namespace lk::actions
