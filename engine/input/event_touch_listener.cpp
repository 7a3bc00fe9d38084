/*
 * Keeps the ids of the touches a listener has claimed in a plain vector. Searching before adding
 * holds each id at most once, and releasing an unclaimed id changes nothing.
 */
#include "engine/input/event_touch_listener.h"

#include <algorithm>

namespace lk::input {

RefPtr<EventTouchListener> EventTouchListener::create() { return makeRef<EventTouchListener>(); }

bool EventTouchListener::hasClaimed(int touchId) const {
    return std::find(claimed_.begin(), claimed_.end(), touchId) != claimed_.end();
}

void EventTouchListener::claimTouch(int touchId) {
    if (!hasClaimed(touchId)) claimed_.push_back(touchId);
}

void EventTouchListener::releaseTouch(int touchId) {
    claimed_.erase(std::remove(claimed_.begin(), claimed_.end(), touchId), claimed_.end());
}

}  // namespace lk::input
