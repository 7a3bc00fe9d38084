// Menu: holds menu items and presses them by touch. A touch that begins on
// an enabled visible item claims it and shows it pressed while the finger
// stays on it (off: plain, back on: pressed again); ending on it activates
// it. The menu registers a swallowing one-by-one touch listener with the
// director's dispatcher while it is running; the handlers are public for
// hosts and tests. Main thread only.
#pragma once

#include "engine/input/event_touch_listener.h"
#include "engine/nodes/menu_item.h"

namespace lk::nodes {

class Menu : public scene::Node {
public:
    static RefPtr<Menu> create(const std::vector<MenuItem*>& items = {});
    void addItem(MenuItem* item) { addChild(item); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(const input::Touch& touch);
    void onTouchMoved(const input::Touch& touch);
    void onTouchEnded(const input::Touch& touch);
    void onTouchCancelled(const input::Touch& touch);

    void onEnter() override;
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 worldPoint) const;
    bool isShown() const;

    bool enabled_ = true;
    MenuItem* tracked_ = nullptr;
    RefPtr<input::EventTouchListener> listener_;
};

}  // namespace lk::nodes
