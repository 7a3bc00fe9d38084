// EventKeyboardListener: receives key presses and releases (key codes in
// key_code.h). Every key listener in the running scene gets each key.
#pragma once

#include <functional>

#include "engine/input/event_listener.h"

namespace lk::input {

class EventKeyboardListener : public EventListener {
public:
    static RefPtr<EventKeyboardListener> create();
    EventKeyboardListener() : EventListener(Type::Keyboard) {}

    std::function<void(int keyCode)> onKeyPressed;
    std::function<void(int keyCode)> onKeyReleased;
};

}  // namespace lk::input
