// EventDispatcher: owns the touch and key listeners, each bound to a node,
// and delivers events to those whose node is in the given root's subtree
// (the running scene), running and not paused. Priority follows the scene
// graph: the node drawn on top hears first. Touches go one by one; a
// listener that claims a touch and swallows stops it there. Adding or
// removing listeners (or nodes) from inside a handler is safe: the event
// goes on over the listeners known when it started, skipping removed ones.
// Owned by the Director; main thread only.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/vec2.h"
#include "engine/input/event_keyboard_listener.h"
#include "engine/input/event_touch_listener.h"
#include "engine/input/touch.h"

namespace lk::scene {
class Node;
}

namespace lk::input {

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Binds the listener to the node; a listener can be bound once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, scene::Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForNode(scene::Node* node);
    void removeAllEventListeners();
    size_t listenerCount() const;

    // Events, in world design units, delivered within `root`'s subtree.
    void touchesBegan(scene::Node* root, const std::vector<int>& ids, const std::vector<Vec2>& locations);
    void touchesMoved(scene::Node* root, const std::vector<int>& ids, const std::vector<Vec2>& locations);
    void touchesEnded(scene::Node* root, const std::vector<int>& ids, const std::vector<Vec2>& locations);
    void touchesCancelled(scene::Node* root, const std::vector<int>& ids);
    void keyEvent(scene::Node* root, int keyCode, bool pressed);
    // Forgets every touch in progress without telling anyone.
    void dropActiveTouches();
    size_t activeTouchCount() const { return touches_.size(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatchTouch(scene::Node* root, Phase phase, int id, Vec2 location);
    // Listeners of the subtree of `root`, front-most first.
    std::vector<RefPtr<EventListener>> collect(scene::Node* root, EventListener::Type type) const;
    void collectFrom(scene::Node* node, EventListener::Type type, std::vector<RefPtr<EventListener>>& out) const;
    static bool canReceive(const EventListener& listener);
    void unbind(EventListener* listener);

    std::unordered_map<scene::Node*, std::vector<RefPtr<EventListener>>> byNode_;
    std::unordered_map<int, Touch> touches_;
};

}  // namespace lk::input
