// The service through which callers reach the host's static methods. The
// registry answers by default (the desktop host and tests register their
// methods there); a host on a Java VM installs its JNI-backed service at
// load time, before any call, and it answers from then on.
//
// A call looks the method up afresh. A missing class or method is logged
// (class, method and signature) and yields an empty value, which callers
// turn into their defaults.
#pragma once

#include <string>

#include "engine/hostcall/static_method_registry.h"

namespace lk::hostcall {

class StaticMethodService {
public:
    virtual ~StaticMethodService() = default;
    // The method's result; empty when it is missing or failed (logged).
    virtual Value call(const std::string& classPath, const std::string& method, const std::string& signature,
                       const Arguments& arguments) = 0;
};

// The installed service, or the registry when none is.
StaticMethodService& staticMethods();
// Installs `service` (not owned; nullptr: the registry again). Set before
// the first call and left alone while calls run.
void setStaticMethodService(StaticMethodService* service);

}  // namespace lk::hostcall
