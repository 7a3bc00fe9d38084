// CreativeWrapperListener: what the host's own lifecycle callbacks do. The
// host's native entry points (app/jni) call these; so does a host without
// a Java VM. Each may be called on any thread: it takes the frame lock and
// acts at once, between two frames, also while the frame loop is stopped.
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
    // The host copied a photo into the gallery; `text` is its confirmation
    // (UTF-8), shown on the canvas.
    static void onCopyFileToSDSuccess(const std::string& text);
};
