/*
 * Listeners are grouped by node in byNode_, and each event walks the scene tree to gather them in
 * front-to-back order. A touch is stored in touches_ at its beginning and offered to listeners;
 * later phases reach only those that claimed it. The claim is kept twice: as a flag on the active
 * touch, and as an id in each claiming listener. Nodes are told of each listener added or removed,
 * so their own counts stay in step with byNode_.
 */
#include "engine/input/event_dispatcher.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace lk::input {

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// Null arguments and a listener that is already bound are ignored, so moving a listener to another
// node needs a removal first. The map holds a reference to the listener but only a plain pointer
// to the node, which must still be alive when its listeners are removed.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, scene::Node* node) {
    if (!listener || !node || listener->registered_) return;
    listener->registered_ = true;
    listener->node_ = node;
    byNode_[node].push_back(RefPtr<EventListener>(listener));
    node->noteListenerAdded(this);
}

void EventDispatcher::unbind(EventListener* listener) {
    listener->registered_ = false;
    listener->node_ = nullptr;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    scene::Node* node = listener->node_;
    auto it = byNode_.find(node);
    if (it == byNode_.end()) return;
    // The list may hold the last reference; this one keeps the listener alive for unbind() after
    // the erase.
    RefPtr<EventListener> keep(listener);
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    unbind(listener);
    // No empty lists are left behind, so an empty byNode_ means there are no listeners and
    // collect() can return early.
    if (list.empty()) byNode_.erase(it);
    node->noteListenerRemoved();
}

void EventDispatcher::removeEventListenersForNode(scene::Node* node) {
    auto it = byNode_.find(node);
    if (it == byNode_.end()) return;
    // The list is taken out and its entry erased before the node is told, so the map is already up
    // to date during those calls.
    std::vector<RefPtr<EventListener>> list = std::move(it->second);
    byNode_.erase(it);
    for (auto& listener : list) {
        unbind(listener.get());
        node->noteListenerRemoved();
    }
}

void EventDispatcher::removeAllEventListeners() {
    auto all = std::move(byNode_);
    // A moved-from map has no promised contents; clearing makes it certainly empty.
    byNode_.clear();
    for (auto& [node, list] : all)
        for (auto& listener : list) {
            unbind(listener.get());
            node->noteListenerRemoved();
        }
}

size_t EventDispatcher::listenerCount() const {
    size_t n = 0;
    for (const auto& entry : byNode_) n += entry.second.size();
    return n;
}

// Asked just before each delivery rather than while collecting, because an earlier handler of the
// same event may have removed, disabled or paused this listener.
bool EventDispatcher::canReceive(const EventListener& listener) {
    const scene::Node* node = listener.node_;
    return listener.registered_ && listener.enabled_ && node && node->isRunning() && !node->isPaused();
}

// Appends in drawing order: children with negative z, the node itself, then the other children.
// This relies on the children being sorted by z, as the first loop stops at the first one not
// below zero. For children A(-1), B(0) and C(2) of node N the order is A, N, B, C, which collect()
// reverses to C, B, N, A.
void EventDispatcher::collectFrom(scene::Node* node, EventListener::Type type,
                                  std::vector<RefPtr<EventListener>>& out) const {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectFrom(children[i].get(), type, out);
    // The node's own count spares a map lookup for the nodes without listeners.
    if (node->listenerCount() > 0) {
        auto it = byNode_.find(node);
        if (it != byNode_.end())
            // Reversed here so that, after the final reversal, one node's
            // listeners hear in the order they were added.
            for (auto l = it->second.rbegin(); l != it->second.rend(); ++l)
                if ((*l)->getType() == type) out.push_back(*l);
    }
    for (; i < children.size(); ++i) collectFrom(children[i].get(), type, out);
}

std::vector<RefPtr<EventListener>> EventDispatcher::collect(scene::Node* root,
                                                            EventListener::Type type) const {
    // The references held here keep each listener alive through the whole event, even if a handler
    // removes it.
    std::vector<RefPtr<EventListener>> out;
    out.reserve(byNode_.size());
    if (!root || byNode_.empty()) return out;
    collectFrom(root, type, out);
    std::reverse(out.begin(), out.end());
    return out;
}

void EventDispatcher::touchesBegan(scene::Node* root, const std::vector<int>& ids,
                                   const std::vector<Vec2>& locations) {
    for (size_t i = 0; i < ids.size() && i < locations.size(); ++i) {
        auto old = touches_.find(ids[i]);
        // An id that begins again while still active is first cancelled at its last known place,
        // so its claimants are not left waiting for an end.
        if (old != touches_.end()) dispatchTouch(root, Phase::Cancelled, ids[i], old->second.touch.location);
        // Stored before dispatching, since dispatchTouch() ignores ids it can't find here. All
        // three positions are equal, so the first delta is zero.
        touches_[ids[i]] = ActiveTouch{Touch{ids[i], locations[i], locations[i], locations[i]}};
        dispatchTouch(root, Phase::Began, ids[i], locations[i]);
    }
}

void EventDispatcher::touchesMoved(scene::Node* root, const std::vector<int>& ids,
                                   const std::vector<Vec2>& locations) {
    for (size_t i = 0; i < ids.size() && i < locations.size(); ++i)
        dispatchTouch(root, Phase::Moved, ids[i], locations[i]);
}

void EventDispatcher::touchesEnded(scene::Node* root, const std::vector<int>& ids,
                                   const std::vector<Vec2>& locations) {
    for (size_t i = 0; i < ids.size() && i < locations.size(); ++i)
        dispatchTouch(root, Phase::Ended, ids[i], locations[i]);
}

void EventDispatcher::touchesCancelled(scene::Node* root, const std::vector<int>& ids) {
    for (int id : ids) {
        auto it = touches_.find(id);
        // A cancel brings no position, so the last one is reused and handlers see a zero delta.
        if (it != touches_.end()) dispatchTouch(root, Phase::Cancelled, id, it->second.touch.location);
    }
}

void EventDispatcher::dispatchTouch(scene::Node* root, Phase phase, int id, Vec2 location) {
    auto found = touches_.find(id);
    if (found == touches_.end()) return;  // a move or end without a beginning
    Touch& state = found->second.touch;
    if (phase != Phase::Began) {
        // A touch at (10, 10) moved to (14, 10) gets the previous location (10, 10) and a delta of
        // (4, 0).
        state.previousLocation = state.location;
        state.location = location;
    }
    const Touch touch = state;  // handlers may start or end touches meanwhile
    // Read before the erase below, which invalidates the iterator.
    const bool claimed = found->second.claimed;
    // Forgotten before any handler runs, so a handler that begins the same id anew doesn't have
    // its new touch erased afterwards.
    if (phase == Phase::Ended || phase == Phase::Cancelled) touches_.erase(found);
    // Comes after the erase, so an unclaimed touch is still forgotten at its end, but its moves
    // cost no walk of the tree.
    if (phase != Phase::Began && !claimed) return;

    std::vector<RefPtr<EventListener>> listeners = collect(root, EventListener::Type::TouchOneByOne);
    for (auto& base : listeners) {
        auto* listener = static_cast<EventTouchListener*>(base.get());
        if (phase == Phase::Began) {
            listener->releaseTouch(id);  // a stale claim from a touch that never ended here
            if (!canReceive(*listener) || !listener->onTouchBegan || !listener->onTouchBegan(touch)) continue;
            listener->claimTouch(id);
            // Looked up again because onTouchBegan may have ended or dropped touches, leaving the
            // earlier iterator invalid.
            auto active = touches_.find(id);
            if (active != touches_.end()) active->second.claimed = true;
            if (listener->swallow_) break;
            continue;
        }
        if (!listener->hasClaimed(id)) continue;
        // Released before the check below, so a listener paused or disabled at the end gives up
        // its claim even though it gets no call.
        if (phase != Phase::Moved) listener->releaseTouch(id);
        if (!canReceive(*listener)) continue;
        const auto& handler = phase == Phase::Moved   ? listener->onTouchMoved
                              : phase == Phase::Ended ? listener->onTouchEnded
                                                      : listener->onTouchCancelled;
        if (handler) handler(touch);
        if (listener->swallow_) break;
    }
}

void EventDispatcher::keyEvent(scene::Node* root, int keyCode, bool pressed) {
    std::vector<RefPtr<EventListener>> listeners = collect(root, EventListener::Type::Keyboard);
    for (auto& base : listeners) {
        auto* listener = static_cast<EventKeyboardListener*>(base.get());
        if (!canReceive(*listener)) continue;
        const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) handler(keyCode);
    }
}

// Claims inside the listeners stay; the next beginning with the same id clears them in each
// listener it reaches. Moves and ends of the dropped touches are ignored.
void EventDispatcher::dropActiveTouches() { touches_.clear(); }

}  // namespace lk::input
