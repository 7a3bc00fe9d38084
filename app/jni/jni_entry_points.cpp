/*
 * Ties the library's loading and unloading to the static-method service, and hands the host's
 * callbacks on unchanged. Only the gallery confirmation needs the Java environment, to turn its
 * string into a C++ one.
 */
#include "app/jni/jni_entry_points.h"

#include "app/creative_wrapper_listener.h"
#include "engine/base/log.h"
#include "engine/hostcall/jni/jni_static_methods.h"
#include "host/host_bridge.h"

using lk::hostcall::jni::JniStaticMethods;

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    // Fails when the loading thread has no environment for this JNI version; returning JNI_ERR
    // then makes the VM reject the library, whereas a failed install below is only logged.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // Without the service the bridge still answers, with every default.
    if (!JniStaticMethods::install(vm, env, bridge::kWrapperClass))
        LK_LOGE("main", "the host's methods cannot be reached from this library");
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) { JniStaticMethods::uninstall(); }

extern "C" JNIEXPORT void JNICALL Java_com_tavimedia_wrapper_CreativeWrapper_onAppPaused(JNIEnv*, jclass) {
    CreativeWrapperListener::onAppPaused();
}

extern "C" JNIEXPORT void JNICALL Java_com_tavimedia_wrapper_CreativeWrapper_onAppResumed(JNIEnv*, jclass) {
    CreativeWrapperListener::onAppResumed();
}

extern "C" JNIEXPORT void JNICALL
Java_com_tavimedia_wrapper_CreativeWrapper_onCopyFileToSDSuccess(JNIEnv* env, jclass, jstring text) {
    CreativeWrapperListener::onCopyFileToSDSuccess(lk::hostcall::jni::javaString(env, text));
}
