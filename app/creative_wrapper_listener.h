// CreativeWrapperListener: what the host's own lifecycle callbacks do, and
// the native entry points through which the host calls them (C linkage,
// plain C types, named as the host's wrapper class expects). The callbacks
// act at once on the thread the host calls them on.
#pragma once

#include <string>

class CreativeWrapperListener {
public:
    // Stops the frame loop and pauses effects and music; leaves
    // GameApplication::musicWasPlaying alone.
    static void onAppPaused();
    // Restarts the frame loop, resumes effects, and resumes music without
    // asking whether any was playing.
    static void onAppResumed();
    // The host copied a photo into the gallery; `text` is its confirmation,
    // shown on the canvas.
    static void onCopyFileToSDSuccess(const std::string& text);
};

extern "C" {
void Java_com_tavimedia_wrapper_CreativeWrapper_onAppPaused(void* environment, void* wrapperClass);
void Java_com_tavimedia_wrapper_CreativeWrapper_onAppResumed(void* environment, void* wrapperClass);
// `text` is the host's confirmation as UTF-8; null counts as empty.
void Java_com_tavimedia_wrapper_CreativeWrapper_onCopyFileToSDSuccess(void* environment, void* wrapperClass,
                                                                      const char* text);
}
