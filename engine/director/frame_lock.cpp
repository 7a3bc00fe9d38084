#include "engine/director/frame_lock.h"

#include <atomic>
#include <thread>

namespace lk::director {
namespace {

std::recursive_mutex& frameMutex() {
    static std::recursive_mutex lock;
    return lock;
}

// Callbacks that want the lock and do not have it yet.
std::atomic<int> waitingCallbacks{0};
// How deep this thread holds the lock as the frame loop: a frame scope
// inside a frame (drawing within a step) must not wait for callbacks that
// wait for this very frame.
thread_local int frameDepth = 0;

}  // namespace

FrameScope::FrameScope() {
    if (frameDepth == 0) {
        while (waitingCallbacks.load(std::memory_order_acquire) > 0) std::this_thread::yield();
    }
    frameMutex().lock();
    ++frameDepth;
}

FrameScope::~FrameScope() {
    --frameDepth;
    frameMutex().unlock();
}

HostCallbackScope::HostCallbackScope() {
    waitingCallbacks.fetch_add(1, std::memory_order_acq_rel);
    frameMutex().lock();
    waitingCallbacks.fetch_sub(1, std::memory_order_acq_rel);
}

HostCallbackScope::~HostCallbackScope() { frameMutex().unlock(); }

}  // namespace lk::director
