/*
 * Calls the stored function when its step is reached; an empty function is skipped.
 */
#include "engine/actions/call_func.h"

namespace lk::actions {

RefPtr<CallFunc> CallFunc::create(std::function<void()> function) { return makeRef<CallFunc>(std::move(function)); }

void CallFunc::execute() {
    if (function_) function_();
}

}  // namespace lk::actions
