// Scheduler: advances the actions and scheduled callbacks of running nodes.
// Nodes register themselves while they are running and have work; the
// director calls tick() once per step. Work added during a tick (an action
// started from a callback, a new callback) first advances in the next tick,
// so each step's time is given to it exactly once. Process-wide, main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lk::scene {

class Node;

class Scheduler {
public:
    static Scheduler& instance();

    // Advances every registered node by dt seconds, in registration order.
    void tick(float dt);
    // Number of ticks so far; work added now first runs in tick frame() + 1.
    uint64_t frame() const { return frame_; }
    // Unregisters every node (used by Director::reset).
    void clear();
    size_t registeredCount() const;

    void add(Node* node);
    void remove(Node* node);

private:
    std::vector<Node*> nodes_;  // nullptr marks a slot freed during a tick
    uint64_t frame_ = 0;
    bool ticking_ = false;
    bool holes_ = false;
};

}  // namespace lk::scene
