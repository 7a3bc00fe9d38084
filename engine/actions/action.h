// Actions change a node over time: the node that runs an action owns it and
// advances it with each director step. Action is the base of all of them;
// FiniteTimeAction (with a duration) is the base of everything a sequence
// can hold, and RepeatForever is the one action that never ends.
//
// Timing: time is handed down exactly. An action that finishes within a step
// passes the rest of that step to whatever follows it (the next action of a
// sequence, the next round of a repeat), so a sequence of a 0.5 s delay and
// a call fires its call in the step in which 0.5 s have elapsed.
// Main thread only.
#pragma once

#include "engine/base/ref.h"

namespace lk::scene {
class Node;
}

namespace lk::actions {

// Times within this margin of a duration count as reaching it, so that a
// sum of float frame times (30 × 1/60) ends a 0.5 s delay on the 30th frame.
inline constexpr double kTimeEpsilon = 1e-6;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to its target and resets it to its beginning. "By"
    // actions read the target's current value here.
    virtual void startWithTarget(scene::Node* target);
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Detaches from the target (the node calls this when it drops the action).
    virtual void stop() { target_ = nullptr; }
    // A fresh copy, not started.
    virtual RefPtr<Action> clone() const = 0;
    // The opposite action, or nullptr for absolute ("to") actions.
    virtual RefPtr<Action> reverse() const { return nullptr; }

    scene::Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    scene::Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

}  // namespace lk::actions
