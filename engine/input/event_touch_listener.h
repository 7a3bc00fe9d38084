// EventTouchListener: receives touches one by one. onTouchBegan decides: true
// claims the touch, and only a claimed touch brings moved, ended and
// cancelled calls. With swallowing on, a claimed touch goes to no listener
// behind this one.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/event_listener.h"
#include "engine/input/touch.h"

namespace lk::input {

class EventTouchListener : public EventListener {
public:
    static RefPtr<EventTouchListener> create();
    EventTouchListener() : EventListener(Type::TouchOneByOne) {}

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    bool hasClaimed(int touchId) const;

private:
    friend class EventDispatcher;
    void claimTouch(int touchId);
    void releaseTouch(int touchId);

    bool swallow_ = false;
    std::vector<int> claimed_;
};

}  // namespace lk::input
