/*
 * Calls static Java methods by class path, method name and JNI signature, passing and returning
 * Value variants. Installing keeps the VM and a global reference to a class loader, then registers
 * the object as the static method service; uninstalling takes these down again. A call checks its
 * arguments against the parsed signature, gets a JNIEnv for the running thread, loads the class
 * through the kept loader, converts the arguments and turns a Java exception into a log line and a
 * default Value. Threads the VM does not know are attached on first use and detached when they
 * exit.
 */
#include "engine/hostcall/jni/jni_static_methods.h"

#include <atomic>
#include <vector>

#include "engine/base/log.h"
#include "engine/hostcall/jni/modified_utf8.h"

namespace lk::hostcall::jni {
namespace {

const char* kTag = "hostcall";
constexpr const char* kStringCode = "Ljava/lang/String;";

// Kept apart from the installed object because environment() is static: it needs the VM alone and
// returns null while this is null.
std::atomic<JavaVM*> keptVm{nullptr};
std::atomic<JniStaticMethods*> current{nullptr};

// Detaches, at thread exit, a thread that environment() attached.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
// Its vm stays null on threads that were already attached, such as Java's own, so their exit
// detaches nothing here.
thread_local ThreadAttachment attachment;

enum class Kind { Void, Bool, Int, Float, String };

struct ParsedSignature {
    std::vector<Kind> parameters;
    Kind result = Kind::Void;
};

// The kind of the type code at `at`, moving past it; false when unknown.
bool parseCode(const std::string& text, size_t& at, Kind& kind) {
    // The string code is tried first, as a whole, because it is the one code longer than a
    // character. `at` may equal the text's length: the comparison then fails and the size check
    // below returns false.
    const std::string string = kStringCode;
    if (text.compare(at, string.size(), string) == 0) {
        at += string.size();
        kind = Kind::String;
        return true;
    }
    if (at >= text.size()) return false;
    switch (text[at++]) {
        case 'V':
            kind = Kind::Void;
            return true;
        case 'Z':
            kind = Kind::Bool;
            return true;
        case 'I':
            kind = Kind::Int;
            return true;
        case 'F':
            kind = Kind::Float;
            return true;
        default:
            return false;
    }
}

// Accepts a signature only if it is used up exactly. For "(ILjava/lang/String;)V", 'I' moves `at`
// from 1 to 2, the 18-character string code moves it to 20, the ')' to 21 and 'V' to 22, the
// length. Void is refused as a parameter but allowed as the result. `parsed` may be partly filled
// on failure.
bool parseSignature(const std::string& signature, ParsedSignature& parsed) {
    if (signature.empty() || signature[0] != '(') return false;
    size_t at = 1;
    while (at < signature.size() && signature[at] != ')') {
        Kind kind;
        if (!parseCode(signature, at, kind) || kind == Kind::Void) return false;
        parsed.parameters.push_back(kind);
    }
    if (at >= signature.size()) return false;
    ++at;
    return parseCode(signature, at, parsed.result) && at == signature.size();
}

// The match is exact, with no conversion: an int32_t given for an 'F' parameter is refused. This
// is what lets call() use std::get on each argument without it throwing.
bool argumentFits(Kind kind, const Value& argument) {
    switch (kind) {
        case Kind::Bool:
            return std::holds_alternative<bool>(argument);
        case Kind::Int:
            return std::holds_alternative<int32_t>(argument);
        case Kind::Float:
            return std::holds_alternative<float>(argument);
        case Kind::String:
            return std::holds_alternative<std::string>(argument);
        case Kind::Void:
            return false;
    }
    return false;
}

// What a thrown exception says of itself (its toString); clears anything
// the asking throws.
std::string describe(JNIEnv* env, jthrowable thrown) {
    // Stays the answer when toString cannot be found or itself throws. The caller must have
    // cleared `thrown` first, since these JNI calls may not be made with an exception pending.
    std::string text = "an exception";
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
    jobject said = toString ? env->CallObjectMethod(thrown, toString) : nullptr;
    if (env->ExceptionCheck())
        env->ExceptionClear();
    else if (said)
        text = javaString(env, static_cast<jstring>(said));
    if (said) env->DeleteLocalRef(said);
    if (type) env->DeleteLocalRef(type);
    return text;
}

// Android's jni.h declares this parameter as JNIEnv**, while desktop JDK headers declare it as
// void**.
jint attachCurrentThread(JavaVM* vm, JNIEnv** env, JavaVMAttachArgs* args) {
#if defined(__ANDROID__)
    return vm->AttachCurrentThread(env, args);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), args);
#endif
}

}  // namespace

std::string javaString(JNIEnv* env, jstring text) {
    if (!text) return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return std::string();
    std::string modified(chars, static_cast<size_t>(env->GetStringUTFLength(text)));
    env->ReleaseStringUTFChars(text, chars);
    return fromModifiedUtf8(modified);
}

jstring newJavaString(JNIEnv* env, const std::string& text) {
    return env->NewStringUTF(toModifiedUtf8(text).c_str());
}

// Replaces an earlier installation. The anchor class supplies the loader, because FindClass on a
// natively attached thread has no Java caller to take one from and would miss the application's
// classes. Without the anchor the system class loader is used; with neither, the result is false
// and nothing stays installed.
bool JniStaticMethods::install(JavaVM* vm, JNIEnv* env, const char* anchorClass) {
    uninstall();
    jclass loaderType = env->FindClass("java/lang/ClassLoader");
    jmethodID loadClass =
        loaderType ? env->GetMethodID(loaderType, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;")
                   : nullptr;
    jobject loader = nullptr;
    if (loadClass) {
        jclass anchor = env->FindClass(anchorClass);
        if (anchor) {
            jclass classType = env->GetObjectClass(anchor);
            jmethodID getLoader = env->GetMethodID(classType, "getClassLoader", "()Ljava/lang/ClassLoader;");
            if (getLoader) loader = env->CallObjectMethod(anchor, getLoader);
            env->DeleteLocalRef(classType);
            env->DeleteLocalRef(anchor);
        } else {
            LK_LOGW(kTag, "%s is not there; host classes are looked up through the system class loader",
                    anchorClass);
        }
        if (env->ExceptionCheck()) env->ExceptionClear();
        if (!loader) {
            jmethodID system =
                env->GetStaticMethodID(loaderType, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
            if (system) loader = env->CallStaticObjectMethod(loaderType, system);
        }
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (loaderType) env->DeleteLocalRef(loaderType);
    if (!loader) {
        LK_LOGE(kTag, "the Java VM gives no class loader; host calls stay unanswered");
        return false;
    }
    // A local reference is valid only on this thread and until the native call returns, while the
    // loader is used later and from other threads.
    jobject kept = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loader);
    if (!kept) return false;
    keptVm.store(vm);
    auto* service = new JniStaticMethods(vm, kept, loadClass);
    current.store(service);
    setStaticMethodService(service);
    return true;
}

void JniStaticMethods::uninstall() {
    JniStaticMethods* service = current.exchange(nullptr);
    if (!service) return;
    setStaticMethodService(nullptr);
    // Must come before keptVm is cleared, since environment() reads it to find the VM.
    if (JNIEnv* env = environment()) env->DeleteGlobalRef(service->loader_);
    keptVm.store(nullptr);
    delete service;
}

JniStaticMethods* JniStaticMethods::installed() { return current.load(); }

JNIEnv* JniStaticMethods::environment() {
    JavaVM* vm = keptVm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) {
        LK_LOGE(kTag, "this thread cannot reach the Java VM (%d)", static_cast<int>(state));
        return nullptr;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("lukira-native"), nullptr};
    if (attachCurrentThread(vm, &env, &args) != JNI_OK) {
        LK_LOGE(kTag, "cannot attach this thread to the Java VM");
        return nullptr;
    }
    // Set only after this call attached the thread, so the destructor pairs with it. Later calls
    // on the thread get JNI_OK above and do not attach again.
    attachment.vm = vm;
    return env;
}

// Returns a local reference the caller must delete, or null with any exception cleared.
// ClassLoader.loadClass wants dots, so "java/lang/String" becomes "java.lang.String".
jclass JniStaticMethods::findClass(JNIEnv* env, const std::string& classPath) {
    std::string dotted = classPath;
    for (char& c : dotted)
        if (c == '/') c = '.';
    jstring name = newJavaString(env, dotted);
    jobject found = name ? env->CallObjectMethod(loader_, loadClass_, name) : nullptr;
    if (name) env->DeleteLocalRef(name);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        if (found) env->DeleteLocalRef(found);
        return nullptr;
    }
    return static_cast<jclass>(found);
}

Value JniStaticMethods::call(const std::string& classPath, const std::string& method,
                             const std::string& signature, const Arguments& arguments) {
    // Checked before any JNI work: the VM reads each jvalue as the signature says and does not
    // check it.
    ParsedSignature parsed;
    bool fits = parseSignature(signature, parsed) && parsed.parameters.size() == arguments.size();
    for (size_t k = 0; fits && k < arguments.size(); ++k)
        fits = argumentFits(parsed.parameters[k], arguments[k]);
    if (!fits) {
        LK_LOGE(kTag, "%s %s %s cannot be called with these arguments", classPath.c_str(), method.c_str(),
                signature.c_str());
        return {};
    }
    JNIEnv* env = environment();
    if (!env) {
        LK_LOGE(kTag, "no Java VM to call %s %s %s", classPath.c_str(), method.c_str(), signature.c_str());
        return {};
    }
    jclass type = findClass(env, classPath);
    // Looking up the id also initialises the class, so a throwing static initialiser ends here
    // too, handled like a missing method.
    jmethodID id = type ? env->GetStaticMethodID(type, method.c_str(), signature.c_str()) : nullptr;
    if (!id) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        if (type) env->DeleteLocalRef(type);
        LK_LOGE(kTag, "Failed to find static method id of %s %s %s", classPath.c_str(), method.c_str(),
                signature.c_str());
        return {};
    }

    std::vector<jvalue> values(arguments.size());
    std::vector<jobject> locals;
    bool ready = true;
    for (size_t k = 0; k < arguments.size() && ready; ++k) {
        const Value& argument = arguments[k];
        switch (parsed.parameters[k]) {
            case Kind::Bool:
                values[k].z = std::get<bool>(argument) ? JNI_TRUE : JNI_FALSE;
                break;
            case Kind::Int:
                values[k].i = std::get<int32_t>(argument);
                break;
            case Kind::Float:
                values[k].f = std::get<float>(argument);
                break;
            case Kind::String: {
                jstring text = newJavaString(env, std::get<std::string>(argument));
                // A failed string creation stops the conversion and skips the call; the exception
                // it left pending is reported below.
                ready = text != nullptr;
                values[k].l = text;
                if (text) locals.push_back(text);
                break;
            }
            case Kind::Void:
                break;
        }
    }

    Value result;
    if (ready) {
        const jvalue* in = values.data();
        switch (parsed.result) {
            case Kind::Void:
                env->CallStaticVoidMethodA(type, id, in);
                break;
            case Kind::Bool:
                result = env->CallStaticBooleanMethodA(type, id, in) == JNI_TRUE;
                break;
            case Kind::Int:
                result = static_cast<int32_t>(env->CallStaticIntMethodA(type, id, in));
                break;
            case Kind::Float:
                result = static_cast<float>(env->CallStaticFloatMethodA(type, id, in));
                break;
            case Kind::String: {
                jobject text = env->CallStaticObjectMethodA(type, id, in);
                // After a throw there is no string to read, and reading one is not allowed while
                // the exception is pending.
                if (!env->ExceptionCheck()) result = javaString(env, static_cast<jstring>(text));
                if (text) env->DeleteLocalRef(text);
                break;
            }
        }
    }
    if (jthrowable thrown = env->ExceptionOccurred()) {
        // Cleared before describe(), which calls back into Java.
        env->ExceptionClear();
        std::string what = describe(env, thrown);
        env->DeleteLocalRef(thrown);
        LK_LOGE(kTag, "%s %s %s threw %s; the call gives its default", classPath.c_str(), method.c_str(),
                signature.c_str(), what.c_str());
        // What a call returned when it threw is meaningless, so it is dropped.
        result = Value();
    }
    // Freed by hand because a natively attached thread has no return to Java that would free them;
    // they would pile up until it detaches.
    for (jobject local : locals) env->DeleteLocalRef(local);
    env->DeleteLocalRef(type);
    return result;
}

}  // namespace lk::hostcall::jni
