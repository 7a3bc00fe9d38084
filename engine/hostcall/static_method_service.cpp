/*
 * Hands callers the service held in one atomic pointer, or a function-local adapter over the
 * registry, built on first use, while that pointer is null.
 */
#include "engine/hostcall/static_method_service.h"

#include <atomic>

namespace lk::hostcall {
namespace {

// The registry behind the service interface.
class RegistryService final : public StaticMethodService {
public:
    Value call(const std::string& classPath, const std::string& method, const std::string& signature,
               const Arguments& arguments) override {
        const StaticMethod* function = StaticMethodRegistry::instance().find(classPath, method, signature);
        return function ? (*function)(arguments) : Value();
    }
};

std::atomic<StaticMethodService*> installed{nullptr};

}  // namespace

StaticMethodService& staticMethods() {
    static RegistryService registry;
    // Acquire pairs with the release store in setStaticMethodService, so a thread that sees the
    // pointer also sees what the installer wrote beforehand.
    StaticMethodService* service = installed.load(std::memory_order_acquire);
    return service ? *service : registry;
}

void setStaticMethodService(StaticMethodService* service) {
    installed.store(service, std::memory_order_release);
}

}  // namespace lk::hostcall
