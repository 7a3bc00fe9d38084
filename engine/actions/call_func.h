// CallFunc: calls a function at once (a call step inside a sequence). The
// function may stop the node's actions or remove the node; the node keeps
// itself and its action alive until the step returns.
#pragma once

#include <functional>

#include "engine/actions/action_instant.h"

namespace lk::actions {

class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> function);
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    RefPtr<Action> clone() const override { return create(function_); }
    RefPtr<Action> reverse() const override { return create(function_); }

protected:
    void execute() override;

private:
    std::function<void()> function_;
};

}  // namespace lk::actions
