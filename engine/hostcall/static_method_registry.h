// The host's static methods, as the engine's host-call service sees them.
//
// On Android the game reaches its Java host through static methods looked
// up by class path, method name and signature. On every host the engine
// keeps that shape: a host registers the methods it answers under the same
// three texts, and callers look each method up afresh for every call. A
// method that is not registered is reported to the log (class, method and
// signature) and the caller falls back to its default.
//
// Main thread only. The registry is the default StaticMethodService
// (static_method_service.h).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace lk::hostcall {

// An argument or result of a host method: nothing (void), a boolean, an int,
// a float or a text, as the signature's type codes "V", "Z", "I", "F" and
// "Ljava/lang/String;" name them.
using Value = std::variant<std::monostate, bool, int32_t, float, std::string>;
using Arguments = std::vector<Value>;
using StaticMethod = std::function<Value(const Arguments&)>;

class StaticMethodRegistry {
public:
    static StaticMethodRegistry& instance();

    void define(const std::string& classPath, const std::string& method, const std::string& signature,
                StaticMethod function);
    void remove(const std::string& classPath, const std::string& method, const std::string& signature);
    void clear();

    // The registered method, or nullptr after logging the missing class,
    // method and signature.
    const StaticMethod* find(const std::string& classPath, const std::string& method,
                             const std::string& signature) const;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, StaticMethod> methods_;
};

}  // namespace lk::hostcall
