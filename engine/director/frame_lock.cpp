#include "engine/director/frame_lock.h"

namespace lk::director {

std::recursive_mutex& frameLock() {
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace lk::director
