/*
 * Maps class path, method and signature together to a function. Defining the same three texts
 * again replaces the earlier function, and removing unknown ones does nothing. No lock guards the
 * map that instance() shares among its callers.
 */
#include "engine/hostcall/static_method_registry.h"

#include "engine/base/log.h"

namespace lk::hostcall {

StaticMethodRegistry& StaticMethodRegistry::instance() {
    static StaticMethodRegistry registry;
    return registry;
}

void StaticMethodRegistry::define(const std::string& classPath, const std::string& method,
                                  const std::string& signature, StaticMethod function) {
    methods_[Key{classPath, method, signature}] = std::move(function);
}

void StaticMethodRegistry::remove(const std::string& classPath, const std::string& method,
                                  const std::string& signature) {
    methods_.erase(Key{classPath, method, signature});
}

void StaticMethodRegistry::clear() { methods_.clear(); }

const StaticMethod* StaticMethodRegistry::find(const std::string& classPath, const std::string& method,
                                               const std::string& signature) const {
    auto it = methods_.find(Key{classPath, method, signature});
    if (it == methods_.end()) {
        LK_LOGE("hostcall", "Failed to find static method id of %s %s %s", classPath.c_str(), method.c_str(),
                signature.c_str());
        return nullptr;
    }
    // Points into the map: adding other methods leaves it valid, but removing this one or clearing
    // the registry does not.
    return &it->second;
}

}  // namespace lk::hostcall
