// The game's native library as the Java test program hosts it: the game's
// JNI entry points (linked in whole), the desktop program, run headless on the Java thread that calls
// lukira.test.HostedGame.run(String[]), and two read-outs for the host's
// checks, each taken under the frame lock.
#include <jni.h>

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/director/frame_lock.h"
#include "engine/hostcall/jni/jni_static_methods.h"
#include "services/tavi_audio.h"

// The desktop program sets up files, settings and the sound log and runs the
// host loop; its host calls reach the Java host because JNI_OnLoad installed
// the JNI service.
#include "desktop/desktop_program.h"

extern "C" JNIEXPORT jint JNICALL Java_lukira_test_HostedGame_run(JNIEnv* env, jclass,
                                                                  jobjectArray arguments) {
    std::vector<std::string> texts{"lukira"};
    const jsize count = arguments ? env->GetArrayLength(arguments) : 0;
    for (jsize k = 0; k < count; ++k) {
        auto text = static_cast<jstring>(env->GetObjectArrayElement(arguments, k));
        texts.push_back(lk::hostcall::jni::javaString(env, text));
        env->DeleteLocalRef(text);
    }
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    return lk::desktop::runProgram(static_cast<int>(texts.size()), argv.data());
}

extern "C" JNIEXPORT jdouble JNICALL Java_lukira_test_HostedGame_gameTime(JNIEnv*, jclass) {
    lk::director::HostCallbackScope frame;
    return lk::director::Director::instance().getTotalTime();
}

extern "C" JNIEXPORT jboolean JNICALL Java_lukira_test_HostedGame_musicPlaying(JNIEnv*, jclass) {
    lk::director::HostCallbackScope frame;
    return TaviAudio::isBackgroundMusicPlaying() ? JNI_TRUE : JNI_FALSE;
}
