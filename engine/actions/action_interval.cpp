/*
 * Turns elapsed time into progress for update() and returns whatever time is left after the end.
 */
#include "engine/actions/action_interval.h"

#include <algorithm>

namespace lk::actions {

double ActionInterval::advance(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // Also catches a zero duration, which keeps it out of the division below.
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        done_ = true;
        update(1.0f);
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0.0;
}

void ActionInterval::seek(float t) {
    double goal = static_cast<double>(t) * duration_;
    if (goal > elapsed_) advance(goal - elapsed_);
    // Finishes zero-length parts, whose goal of 0 never exceeds elapsed_.
    if (t >= 1.0f && !done_) advance(0.0);
}

}  // namespace lk::actions
