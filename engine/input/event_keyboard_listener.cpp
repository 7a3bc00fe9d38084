/*
 * Creates key listeners held by RefPtr, with no handlers set.
 */
#include "engine/input/event_keyboard_listener.h"

namespace lk::input {

RefPtr<EventKeyboardListener> EventKeyboardListener::create() { return makeRef<EventKeyboardListener>(); }

}  // namespace lk::input
