/*
 * Implements the scene graph element: it keeps a sorted child list, caches a local transform, runs
 * actions and timers, and passes draw calls down the tree. Work reaches a node through runAction,
 * schedule or scheduleUpdate, which register it with the Scheduler once it is running; tick() then
 * advances actions first and timers second. Callbacks may change the lists being walked, so
 * removal during a tick only marks entries, and tick() compacts them at its end. Entering and
 * leaving recurse over copies of the child list for the same reason. Drawing starts in visit(),
 * which combines the local transform with the parent's world transform.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/actions/finite_time_action.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/scene/scheduler.h"

namespace lk::scene {

// One running action. The removed flag lets an entry stay at its index until compactActions() may
// erase it.
struct Node::ActionEntry {
    RefPtr<actions::Action> action;
    uint64_t firstFrame = 0;  // the first scheduler tick that advances it
    bool removed = false;
};

// One keyed callback. Entries live on the heap, so a reference to one survives growth of the timer
// list while its callback runs.
struct Node::TimerEntry {
    std::string key;
    std::function<void(float)> fn;
    float interval = 0;
    float delay = 0;
    bool forever = true;
    // Calls still to make, including the first; read only when forever is false.
    uint64_t callsLeft = 0;
    bool waitingForDelay = false;
    // Seconds since scheduling while waitingForDelay is set, afterwards seconds since the last due
    // call.
    double elapsed = 0;
    uint64_t firstFrame = 0;
    bool removed = false;
};

namespace {
// Stamps new work so that it sits out the current frame: if frame() is 7, the stamp is 8, and a
// tick for frame 7 skips the entry.
uint64_t nextFrame() { return Scheduler::instance().frame() + 1; }
}  // namespace

RefPtr<Node> Node::create() { return createInitialized<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Children held elsewhere outlive this node, so their raw parent pointer must not be left
    // dangling.
    for (auto& child : children_) child->parent_ = nullptr;
    for (auto& entry : actions_)
        if (entry.action) entry.action->stop();
    if (dispatcher_) dispatcher_->removeEventListenersForNode(this);
    Scheduler::instance().remove(this);
}

// --- geometry ---------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformDirty_ = true;
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    transformDirty_ = true;
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    transformDirty_ = true;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        // Anchor to the origin, scale, turn, then place at the position.
        Vec2 anchorPoint(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
        // Example: size 100x50, anchor (0.5, 0.5), scale 2, position (10, 20). The corner (0, 0)
        // moves to (-50, -25), scales to (-100, -50) and lands at (-90, -30), while the anchor
        // point lands exactly on the position.
        AffineTransform t = AffineTransform::translation(-anchorPoint.x, -anchorPoint.y)
                                .concat(AffineTransform::scaling(scaleX_, scaleY_));
        if (rotation_ != 0.0f) t = t.concat(AffineTransform::rotationDegrees(rotation_));
        toParent_ = t.concat(AffineTransform::translation(position_.x, position_.y));
        transformDirty_ = false;
    }
    return toParent_;
}

// Composes the chain up to the root on each call. Only local transforms are cached, so moving an
// ancestor needs no invalidation of its descendants.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

// Covers this node's content size only; children reaching outside it do not enlarge the box.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
Vec2 Node::convertTouchToNodeSpace(const input::Touch& touch) const {
    return convertToNodeSpace(touch.location);
}

// --- look -------------------------------------------------------------------

Color3B Node::getDisplayedColor() const {
    // The parent's flag decides, not this node's own. The recursion ends at the first node whose
    // parent is absent or does not cascade.
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3B p = parent_->getDisplayedColor();
    // The products are computed as int, so they cannot overflow a byte, and the division
    // truncates: 200 under 128 gives 25600 / 255 = 100.
    return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
            static_cast<uint8_t>(color_.b * p.b / 255)};
}

uint8_t Node::getDisplayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

// --- tree -------------------------------------------------------------------

void Node::insertChild(RefPtr<Node> child) {
    // After every sibling of the same or lower z: ties keep insertion order.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->localZOrder_,
                               [](int z, const RefPtr<Node>& n) { return z < n->localZOrder_; });
    children_.insert(at, std::move(child));
}

void Node::setLocalZOrder(int z) {
    // An unchanged z keeps the node's place among equals; a changed one puts it after all siblings
    // that share the new z.
    if (z == localZOrder_) return;
    if (!parent_) {
        localZOrder_ = z;
        return;
    }
    // Erasing drops the parent's reference, which may be the last one, so this one keeps the node
    // alive until it is inserted again.
    RefPtr<Node> self(this);
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), self));
    localZOrder_ = z;
    parent_->insertChild(self);
}

// A null child passes 0 here and is then ignored by the next overload.
void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    addChild(child, localZOrder, child->tag_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child == this) return;
    if (child->parent_) {
        LK_LOGE("scene", "addChild: the node already has a parent");
        return;
    }
    // The z must be set before insertChild(), which sorts by it.
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(RefPtr<Node>(child));
    // Comes last, so that onEnter handlers find the child already linked to its parent and in the
    // list.
    if (running_) child->onEnter();
}

void Node::detachChild(Node* child, bool cleanup) {
    RefPtr<Node> keep(child);  // destroyed at the end of this call unless held elsewhere
    // Exit and cleanup run while the child is still attached, so their handlers can still reach
    // the parent.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Searched only now, because the handlers above may have changed the list and made an earlier
    // position stale.
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so this node can be gone when the call returns;
    // nothing here touches it afterwards.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    std::vector<RefPtr<Node>> old;
    // With the list swapped out, handlers can add children without disturbing the loop; those land
    // in the fresh list and stay.
    old.swap(children_);
    for (auto& child : old) {
        if (child->running_) child->onExit();
        child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

// --- life cycle -------------------------------------------------------------

void Node::onEnter() {
    // Set before the rest: registerIfNeeded() tests it, and addChild() uses it to enter children
    // that a handler adds meanwhile. The loop below then skips those as already running.
    running_ = true;
    registerIfNeeded();
    std::vector<RefPtr<Node>> children = children_;  // handlers may change the list
    for (auto& child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children)
        if (child->running_) child->onExit();
    // Children have left by now, so a subtree exits from the bottom up. Actions and timers are
    // kept, and onEnter() registers the node again if any remain.
    running_ = false;
    Scheduler::instance().remove(this);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    if (dispatcher_) dispatcher_->removeEventListenersForNode(this);
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children) child->cleanup();
}

// Affects this node alone, not its children. It stays registered, but tick() returns early, so no
// action or timer time builds up during the pause.
void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

// Called whenever work is added or the node enters. Scheduler::add() can therefore be reached
// again for a node added before, as on a second runAction().
void Node::registerIfNeeded() {
    if (running_ && hasPendingWork()) Scheduler::instance().add(this);
}

// Entries marked removed still count until they are compacted.
bool Node::hasPendingWork() const { return !actions_.empty() || !timers_.empty() || updateScheduled_; }

// --- actions ----------------------------------------------------------------

actions::Action* Node::runAction(actions::Action* action) {
    if (!action) return nullptr;
    // Holds the action while startWithTarget() runs, before the list has its own reference.
    RefPtr<actions::Action> held(action);
    action->startWithTarget(this);
    // The action has already started, but its first step comes with the next frame.
    actions_.push_back({held, nextFrame(), false});
    registerIfNeeded();
    return action;
}

void Node::compactActions() {
    // tickActions() walks by index, and erasing would shift the entries under it. The flag makes
    // tick() compact afterwards.
    if (ticking_) {
        actionsDirty_ = true;
        return;
    }
    actions_.erase(
        std::remove_if(actions_.begin(), actions_.end(), [](const ActionEntry& e) { return e.removed; }),
        actions_.end());
    actionsDirty_ = false;
}

void Node::stopAction(actions::Action* action) {
    for (auto& entry : actions_)
        if (!entry.removed && entry.action.get() == action) {
            // Marked before stop() is called, so a nested request to stop the same action skips
            // this entry.
            entry.removed = true;
            entry.action->stop();
            break;
        }
    compactActions();
}

void Node::stopAllActions() {
    for (auto& entry : actions_)
        if (!entry.removed) {
            entry.removed = true;
            entry.action->stop();
        }
    compactActions();
}

void Node::stopActionByTag(int tag) {
    if (actions::Action* action = getActionByTag(tag)) stopAction(action);
}

void Node::stopAllActionsByTag(int tag) {
    for (auto& entry : actions_)
        if (!entry.removed && entry.action->getTag() == tag) {
            entry.removed = true;
            entry.action->stop();
        }
    compactActions();
}

actions::Action* Node::getActionByTag(int tag) const {
    for (const auto& entry : actions_)
        if (!entry.removed && entry.action->getTag() == tag) return entry.action.get();
    return nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    return static_cast<size_t>(
        std::count_if(actions_.begin(), actions_.end(), [](const ActionEntry& e) { return !e.removed; }));
}

void Node::tickActions(float dt, uint64_t frame) {
    // Actions appended by a step lie beyond this count and wait. The list cannot shrink during the
    // loop, since compaction is deferred, so each index stays valid.
    size_t count = actions_.size();
    // The running and paused flags are tested again for each entry, because a step may remove or
    // pause the node.
    for (size_t i = 0; i < count && running_ && !paused_; ++i) {
        if (actions_[i].removed || actions_[i].firstFrame > frame) continue;
        RefPtr<actions::Action> action = actions_[i].action;  // the entry may move while it runs
        action->step(dt);
        // If the step itself stopped this action, the entry is already marked, and stop() must not
        // be called a second time.
        if (action->isDone() && !actions_[i].removed) {
            actions_[i].removed = true;
            actions_[i].action->stop();
            actionsDirty_ = true;
        }
    }
}

// --- scheduler --------------------------------------------------------------

void Node::schedule(std::function<void(float)> fn, float interval, std::string key, unsigned repeat,
                    float delay) {
    // Must precede the push below, or the new entry would be marked along with the old one. During
    // a tick both stay in the list, the old one only as removed.
    unschedule(key);
    auto entry = std::make_unique<TimerEntry>();
    entry->key = std::move(key);
    entry->fn = std::move(fn);
    entry->interval = std::max(0.0f, interval);
    entry->delay = std::max(0.0f, delay);
    entry->waitingForDelay = delay > 0.0f;
    entry->forever = repeat == kRepeatForever;
    // Widened before adding, so that kRepeatForever + 1 does not wrap to 0. A repeat of 2 gives 3
    // calls.
    entry->callsLeft = static_cast<uint64_t>(repeat) + 1;
    entry->firstFrame = nextFrame();
    timers_.push_back(std::move(entry));
    registerIfNeeded();
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, std::string key) {
    schedule(std::move(fn), 0.0f, std::move(key), 0, delay);
    // The entry just pushed is the last one. With a zero delay this selects the delay branch in
    // tickTimers(), so fn receives 0 rather than dt.
    timers_.back()->waitingForDelay = true;  // even a zero delay waits for the next step
}

void Node::compactTimers() {
    // Erasing now could destroy the very function that is executing, for instance when a callback
    // unschedules its own key.
    if (ticking_) {
        timersDirty_ = true;
        return;
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& e) { return e->removed; }),
                  timers_.end());
    timersDirty_ = false;
}

void Node::unschedule(const std::string& key) {
    for (auto& entry : timers_)
        if (!entry->removed && entry->key == key) entry->removed = true;
    compactTimers();
}

bool Node::isScheduled(const std::string& key) const {
    for (const auto& entry : timers_)
        if (!entry->removed && entry->key == key) return true;
    return false;
}

void Node::unscheduleAllCallbacks() {
    for (auto& entry : timers_) entry->removed = true;
    compactTimers();
}

void Node::scheduleUpdate() {
    // A repeated call keeps the original first frame.
    if (updateScheduled_) return;
    updateScheduled_ = true;
    updateFirstFrame_ = nextFrame();
    registerIfNeeded();
}

void Node::unscheduleUpdate() { updateScheduled_ = false; }

void Node::update(float) {}

void Node::tickTimers(float dt, uint64_t frame) {
    if (updateScheduled_ && updateFirstFrame_ <= frame) update(dt);
    size_t count = timers_.size();
    for (size_t i = 0; i < count && running_ && !paused_; ++i) {
        TimerEntry& e = *timers_[i];
        if (e.removed || e.firstFrame > frame) continue;
        e.elapsed += dt;
        float given;  // the time since the previous call, as the callback sees it
        if (e.waitingForDelay) {
            // The tolerance lets a sum of frame times that falls just short through rounding still
            // count as due.
            if (e.elapsed < e.delay - actions::kTimeEpsilon) continue;
            // The overshoot carries into the first interval: with delay 1 and interval 0.5, a call
            // at 1.1 leaves 0.1, so the next is due 0.4 later. The clamp covers a call let through
            // slightly early by the tolerance.
            e.elapsed = std::max(0.0, e.elapsed - e.delay);
            e.waitingForDelay = false;
            given = e.delay;
        } else if (e.interval <= 0.0f) {
            e.elapsed = 0;
            given = dt;
        } else {
            if (e.elapsed < e.interval - actions::kTimeEpsilon) continue;
            e.elapsed = std::max(0.0, e.elapsed - e.interval);
            // After a long stall, skip the missed calls rather than firing them all at once.
            if (e.elapsed >= e.interval) e.elapsed = std::fmod(e.elapsed, static_cast<double>(e.interval));
            given = e.interval;
        }
        if (!e.forever && --e.callsLeft == 0) {
            // Marked before the call, so inside its last call the key already reads as unscheduled
            // and can be scheduled anew.
            e.removed = true;
            timersDirty_ = true;
        }
        e.fn(given);  // the entry stays in place (unique_ptr) even if the list grows
    }
}

void Node::tick(float dt, uint64_t frame) {
    if (paused_) return;
    ticking_ = true;
    tickActions(dt, frame);
    tickTimers(dt, frame);
    // Must be cleared before compacting, since both compact methods only set their flag while it
    // is true.
    ticking_ = false;
    if (actionsDirty_) compactActions();
    if (timersDirty_) compactTimers();
}

// --- listeners --------------------------------------------------------------

void Node::noteListenerAdded(input::EventDispatcher* dispatcher) {
    dispatcher_ = dispatcher;
    ++listenerCount_;
}

void Node::noteListenerRemoved() {
    // The test for zero keeps the unsigned count from wrapping. Dropping the pointer with the last
    // listener lets cleanup() and the destructor skip the dispatcher.
    if (listenerCount_ > 0 && --listenerCount_ == 0) dispatcher_ = nullptr;
}

// --- drawing ----------------------------------------------------------------

void Node::visit(render::RenderQueue& queue, const AffineTransform& parentWorld, uint32_t parentFlags) {
    // Hides the whole subtree, as children are reached only through drawSubtree().
    if (!visible_) return;
    drawSubtree(queue, getNodeToParentTransform().concat(parentWorld), parentFlags);
}

void Node::drawSubtree(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) {
    if (subtreeDrawer_) {
        // Held while it draws: the drawer may be replaced from a node's visit.
        RefPtr<SubtreeDrawer> drawer = subtreeDrawer_;
        drawer->drawSubtree(*this, queue, world, flags);
        return;
    }
    // Both loops share this index. The first stops at the first child with z of 0 or more, which
    // relies on the list being sorted: with z values -1, 0 and 3, the order is -1, this node, 0,
    // 3.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(queue, world, flags);
    draw(queue, world, flags);
    for (; i < children_.size(); ++i) children_[i]->visit(queue, world, flags);
}

void Node::draw(render::RenderQueue&, const AffineTransform&, uint32_t) {}

// Judges the children only; a subclass that draws something itself has to account for that
// separately.
bool Node::childrenDrawNothing() const {
    for (const RefPtr<Node>& child : children_)
        if (!child->drawsNothing()) return false;
    return true;
}

}  // namespace lk::scene
