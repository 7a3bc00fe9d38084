// The tests' Java VM: one per process, made on first use with -Xcheck:jni
// and the class path the build gives (LUKIRA_TEST_CLASS_PATH). The game's
// JNI_OnLoad runs on it as a Java host's System.loadLibrary would run it,
// and, when the device wrapper class is on the class path, its native
// methods are bound to the game's entry points (the test program is not a
// library the VM loaded, so the VM would not find them by name).
#pragma once

#include <jni.h>

#include <string>

#include "engine/hostcall/static_method_registry.h"

namespace lukira_jni {

JavaVM* javaVm();

// Calls a static method of the test's Java classes through the installed
// JNI service (TableHost and Probe set-up and read-back).
lk::hostcall::Value callJava(const std::string& classPath, const std::string& method,
                             const std::string& signature, const lk::hostcall::Arguments& arguments = {});
std::string callJavaText(const std::string& classPath, const std::string& method,
                         const std::string& signature, const lk::hostcall::Arguments& arguments = {});

inline constexpr const char* kTableHost = "com/tavimedia/wrapper/TableHost";
inline constexpr const char* kProbe = "lukira/test/Probe";

}  // namespace lukira_jni
