// The host's static methods on a Java VM: the StaticMethodService that a
// native library installs from JNI_OnLoad.
//
// Classes are found through the class loader of an anchor class of the
// application, kept when the service is installed, so a lookup from any
// native thread sees the application's classes (FindClass on a thread that
// native code attached sees only the system's). A thread that is not yet
// attached to the VM is attached on its first call and detached when it
// exits. Each call looks the class and method up afresh, converts texts
// between UTF-8 and JNI's modified UTF-8, calls by the return kind that the
// signature names, and deletes every local reference it made.
//
// Failures never reach the caller as errors: a missing class or method is
// logged once (class, method, signature) and a pending Java exception is
// cleared and logged once (class, method, signature, the exception); both
// yield an empty value, which callers turn into their defaults.
//
// Any thread may call; install and uninstall while no call runs.
#pragma once

#include <jni.h>

#include "engine/hostcall/static_method_service.h"

namespace lk::hostcall::jni {

class JniStaticMethods final : public StaticMethodService {
public:
    // Keeps `vm` and the class loader of `anchorClass` (slash-separated;
    // the system class loader when the class is missing) and installs the
    // service. `env` is the calling thread's environment, as JNI_OnLoad
    // gets it. False (and the registry stays) when the VM gives no loader.
    static bool install(JavaVM* vm, JNIEnv* env, const char* anchorClass);
    // Back to the registry; drops the loader.
    static void uninstall();
    static JniStaticMethods* installed();

    // The calling thread's environment, attaching it first if needed;
    // nullptr when no VM is kept or attaching fails.
    static JNIEnv* environment();

    Value call(const std::string& classPath, const std::string& method, const std::string& signature,
               const Arguments& arguments) override;

private:
    JniStaticMethods(JavaVM* vm, jobject loader, jmethodID loadClass)
        : vm_(vm), loader_(loader), loadClass_(loadClass) {}

    jclass findClass(JNIEnv* env, const std::string& classPath);

    JavaVM* vm_;
    jobject loader_;  // a global reference
    jmethodID loadClass_;
};

// A Java string as UTF-8 text; null gives "". Deletes no reference.
std::string javaString(JNIEnv* env, jstring text);
// A new local Java string for UTF-8 `text`; nullptr (exception pending) on failure.
jstring newJavaString(JNIEnv* env, const std::string& text);

}  // namespace lk::hostcall::jni
