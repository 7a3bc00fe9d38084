#include "engine/scene/scheduler.h"

#include "engine/scene/node.h"

namespace lk::scene {

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::add(Node* node) {
    if (node->schedulerSlot_ >= 0) return;
    node->schedulerSlot_ = static_cast<int>(nodes_.size());
    nodes_.push_back(node);
}

void Scheduler::remove(Node* node) {
    int slot = node->schedulerSlot_;
    if (slot < 0) return;
    node->schedulerSlot_ = -1;
    if (ticking_) {
        nodes_[slot] = nullptr;
        holes_ = true;
        return;
    }
    // Outside a tick keep the order: move the last node into the slot only
    // when it is the last one; otherwise leave a hole compacted at the next tick.
    if (slot + 1 == static_cast<int>(nodes_.size())) {
        nodes_.pop_back();
    } else {
        nodes_[slot] = nullptr;
        holes_ = true;
    }
}

void Scheduler::tick(float dt) {
    ++frame_;
    ticking_ = true;
    size_t count = nodes_.size();  // nodes registered during the tick wait for the next
    for (size_t i = 0; i < count; ++i) {
        Node* node = nodes_[i];
        if (!node) continue;
        RefPtr<Node> keepAlive(node);  // an action may remove the node from its parent
        node->tick(dt, frame_);
        if (node->schedulerSlot_ >= 0 && !node->hasPendingWork()) remove(node);
    }
    ticking_ = false;
    if (holes_) {
        size_t out = 0;
        for (Node* node : nodes_) {
            if (!node) continue;
            node->schedulerSlot_ = static_cast<int>(out);
            nodes_[out++] = node;
        }
        nodes_.resize(out);
        holes_ = false;
    }
}

void Scheduler::clear() {
    for (Node* node : nodes_)
        if (node) node->schedulerSlot_ = -1;
    nodes_.clear();
    holes_ = false;
}

size_t Scheduler::registeredCount() const {
    size_t n = 0;
    for (Node* node : nodes_) n += node != nullptr;
    return n;
}

}  // namespace lk::scene
