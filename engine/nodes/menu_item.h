// MenuItem: a node a Menu can press. It knows whether it is enabled and
// selected (pressed look), and runs its callback with itself as sender
// when activated. Main thread only.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace lk::nodes {

class MenuItem : public scene::Node {
public:
    using Callback = std::function<void(scene::Node* sender)>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Whether `worldPoint` lies in the item's box (edges included).
    bool containsWorldPoint(Vec2 worldPoint) const;

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace lk::nodes
