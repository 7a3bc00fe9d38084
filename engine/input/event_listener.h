// EventListener: the base of touch and key listeners. A listener is bound to
// a node by the EventDispatcher, which owns it; it receives events while
// the node is in the running scene, running and not paused, and goes when
// the node is cleaned up or destroyed. Main thread only.
#pragma once

#include "engine/base/ref.h"

namespace lk::scene {
class Node;
}

namespace lk::input {

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The node this listener is bound to (nullptr before binding or after removal).
    scene::Node* getNode() const { return node_; }
    bool isRegistered() const { return registered_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    scene::Node* node_ = nullptr;
};

}  // namespace lk::input
