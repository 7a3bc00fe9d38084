/*
 * Starts a Java VM inside the test process, runs JNI_OnLoad on it and then binds three native
 * methods of the wrapper class, in that order. The two call helpers reach the VM through javaVm,
 * so the first use in the process pays for the start and later ones share the result. A VM that
 * cannot start, or a binding that is refused, aborts the whole process instead of failing one
 * test.
 */
#include "tests/jni/java_vm.h"

#include <cstdio>
#include <cstdlib>

#include "app/jni/jni_entry_points.h"
#include "engine/hostcall/static_method_service.h"

namespace lukira_jni {
namespace {

void bindWrapperNatives(JNIEnv* env) {
    jclass wrapper = env->FindClass("com/tavimedia/wrapper/CreativeWrapper");
    // An absent class leaves a Java exception pending, and it has to be cleared before further JNI
    // calls; the VM then simply runs without these bindings.
    if (!wrapper) {
        env->ExceptionClear();
        return;
    }
    const JNINativeMethod natives[] = {
        {const_cast<char*>("onAppPaused"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_tavimedia_wrapper_CreativeWrapper_onAppPaused)},
        {const_cast<char*>("onAppResumed"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_tavimedia_wrapper_CreativeWrapper_onAppResumed)},
        {const_cast<char*>("onCopyFileToSDSuccess"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_com_tavimedia_wrapper_CreativeWrapper_onCopyFileToSDSuccess)},
    };
    if (env->RegisterNatives(wrapper, natives, 3) != JNI_OK) {
        std::fprintf(stderr, "cannot bind the wrapper's native methods\n");
        std::abort();
    }
    env->DeleteLocalRef(wrapper);
}

JavaVM* makeVm() {
    // The options keep bare pointers into this string, so it must live until JNI_CreateJavaVM has
    // returned.
    std::string classPath = std::string("-Djava.class.path=") + LUKIRA_TEST_CLASS_PATH;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
    };
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = 3;
    init.options = options;
    // With JNI_FALSE an option the VM does not know makes the start fail instead of being dropped
    // silently.
    init.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &init) != JNI_OK) {
        std::fprintf(stderr, "cannot start the Java VM\n");
        std::abort();
    }
    if (JNI_OnLoad(vm, nullptr) != JNI_VERSION_1_6) std::abort();
    bindWrapperNatives(env);
    return vm;
}

}  // namespace

JavaVM* javaVm() {
    static JavaVM* vm = makeVm();
    return vm;
}

lk::hostcall::Value callJava(const std::string& classPath, const std::string& method,
                             const std::string& signature, const lk::hostcall::Arguments& arguments) {
    javaVm();
    return lk::hostcall::staticMethods().call(classPath, method, signature, arguments);
}

std::string callJavaText(const std::string& classPath, const std::string& method,
                         const std::string& signature, const lk::hostcall::Arguments& arguments) {
    lk::hostcall::Value value = callJava(classPath, method, signature, arguments);
    const std::string* text = std::get_if<std::string>(&value);
    // A result that is not text, the empty Value of a failed call included, becomes "", so callers
    // cannot tell a failure from an empty text.
    return text ? *text : std::string();
}

}  // namespace lukira_jni
