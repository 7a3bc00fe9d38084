// The frame lock: the game's state belongs to the frame loop's thread, and
// a host may call back on a thread of its own (on Android the UI thread,
// while frames run on the GL thread). The frame loop holds this lock while
// it steps and draws a frame; a callback from elsewhere takes it before it
// touches the director, sound or screens, so it acts between two frames,
// at once, also while the frame loop is stopped in the background.
//
// Recursive: a host method that the frame calls may call back into the
// game on the same thread (a gallery copy confirming itself at once).
// A callback must not wait for the frame thread while it holds the lock.
#pragma once

#include <mutex>

namespace lk::director {

std::recursive_mutex& frameLock();

}  // namespace lk::director
