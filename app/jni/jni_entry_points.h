// The game's entry points for a Java host: JNI_OnLoad, which installs the
// JNI static-method service (so the host bridge reaches the host's wrapper
// classes) with the device wrapper class as the anchor of its class loader,
// and the native methods of com.tavimedia.wrapper.CreativeWrapper, which
// pass the host's lifecycle callbacks to CreativeWrapperListener. The
// native methods may be called on any thread.
#pragma once

#include <jni.h>

extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void* reserved);

JNIEXPORT void JNICALL Java_com_tavimedia_wrapper_CreativeWrapper_onAppPaused(JNIEnv* env, jclass wrapper);
JNIEXPORT void JNICALL Java_com_tavimedia_wrapper_CreativeWrapper_onAppResumed(JNIEnv* env, jclass wrapper);
// `text` is the host's confirmation; null counts as empty.
JNIEXPORT void JNICALL Java_com_tavimedia_wrapper_CreativeWrapper_onCopyFileToSDSuccess(JNIEnv* env,
                                                                                        jclass wrapper,
                                                                                        jstring text);
}
