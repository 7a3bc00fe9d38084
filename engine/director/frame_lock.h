// The frame lock: the game's state belongs to the frame loop's thread, and
// a host may call back on a thread of its own (on Android the UI thread,
// while frames run on the GL thread). The frame loop holds the lock while
// it steps and draws a frame (FrameScope); a callback from elsewhere holds
// it while it touches the director, sound or screens (HostCallbackScope),
// so it acts between two frames, at once, also while the frame loop is
// stopped in the background.
//
// A frame that is about to start lets every waiting callback go first, so
// a loop that runs frames back to back cannot starve the host's thread.
// Recursive: a host method that a frame calls may call back into the game
// on the same thread (a gallery copy confirming itself at once). A
// callback must not wait for the frame thread while it holds the lock.
#pragma once

#include <mutex>

namespace lk::director {

class FrameScope {
public:
    FrameScope();
    ~FrameScope();
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

class HostCallbackScope {
public:
    HostCallbackScope();
    ~HostCallbackScope();
    HostCallbackScope(const HostCallbackScope&) = delete;
    HostCallbackScope& operator=(const HostCallbackScope&) = delete;
};

}  // namespace lk::director
