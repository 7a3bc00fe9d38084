// Sequence: runs actions one after the other. Each action starts (and reads
// its "by" values) when the sequence reaches it; an action that ends within
// a step hands the rest of the step to the next one, so instant actions
// fire in the very step in which the sequence reaches them.
#pragma once

#include <cstddef>

#include "engine/actions/action_group.h"

namespace lk::actions {

class Sequence : public ActionGroup {
public:
    static RefPtr<Sequence> create(ActionList actions);
    template <typename... Actions, typename = EnableIfActions<Actions...>>
    static RefPtr<Sequence> create(Actions&&... actions) {
        return create(ActionList{RefPtr<FiniteTimeAction>(actions)...});
    }
    explicit Sequence(ActionList actions);

    void startWithTarget(scene::Node* target) override;
    double advance(double dt) override;
    void stop() override;
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

private:
    std::size_t current_ = 0;
};

}  // namespace lk::actions
