// Node: the element of the retained scene graph. A node has a position,
// an anchor, a content size, scale, rotation, a local z-order (ties keep
// insertion order), a tag, a name, visibility, colour and opacity (optionally
// cascading to its children), the actions it runs and its scheduled callbacks.
//
// Ownership: a parent owns its children through RefPtr; factories return
// RefPtr. Removing a node from its parent destroys it unless someone else
// holds a reference. Adding and removing nodes from inside callbacks, actions
// and touch handlers is safe. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/affine_transform.h"
#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/base/ref.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"

namespace lk::render {
class RenderQueue;
}
namespace lk::actions {
class Action;
}
namespace lk::input {
class EventDispatcher;
struct Touch;
}  // namespace lk::input

namespace lk::scene {

class Scheduler;

// Creates a T, runs its init() and returns it, or nullptr when init() fails.
template <typename T, typename... Args>
RefPtr<T> createInitialized(Args&&... args) {
    RefPtr<T> node = makeRef<T>(std::forward<Args>(args)...);
    return node->init() ? node : RefPtr<T>();
}

class Node;

// Draws a node's children (and the node's own drawing) in place of the
// node's usual drawSubtree, with the same pixels: a cache of some of the
// children's drawing, for instance. Owned by the node it is given to.
class SubtreeDrawer : public Ref {
public:
    // What Node::drawSubtree does for `node` in `world`, its own way.
    virtual void drawSubtree(Node& node, render::RenderQueue& queue, const AffineTransform& world,
                             uint32_t flags) = 0;
};

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    // repeat value of schedule() meaning "until unscheduled".
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    static RefPtr<Node> create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- geometry -------------------------------------------------------
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Normalised: (0,0) lower left, (1,1) upper right of the content box.
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }
    void setScale(float scale);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale (uniform scale when both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, positive clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // The content box in the parent's space.
    Rect getBoundingBox() const;
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const input::Touch& touch) const;

    // --- identity and look ----------------------------------------------
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    // When enabled, this node's displayed colour (opacity) multiplies its children's.
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // Own colour times the cascading ancestors' displayed colour.
    Color3B getDisplayedColor() const;
    uint8_t getDisplayedOpacity() const;

    // --- tree -----------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    // The same for a node still held by its factory's RefPtr.
    template <typename T>
    void addChild(const RefPtr<T>& child) {
        Node* node = child.get();
        addChild(node);
    }
    template <typename T>
    void addChild(const RefPtr<T>& child, int localZOrder) {
        Node* node = child.get();
        addChild(node, localZOrder);
    }
    template <typename T>
    void addChild(const RefPtr<T>& child, int localZOrder, int tag) {
        Node* node = child.get();
        addChild(node, localZOrder, tag);
    }
    // cleanup also stops the child's actions, callbacks and listeners (recursively).
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    void removeChildByTag(int tag, bool cleanup = true);
    // First child (in draw order) with the tag, or nullptr.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Sorted by local z-order, ties in insertion order (the draw order).
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // --- actions --------------------------------------------------------
    // Starts the action on this node; it advances with each director step
    // while the node is running and not paused. Returns the action.
    actions::Action* runAction(actions::Action* action);
    // The same for an action still held by its factory's RefPtr; returns it as its own type.
    template <typename A>
    A* runAction(const RefPtr<A>& action) {
        actions::Action* base = action.get();
        runAction(base);
        return action.get();
    }
    void stopAction(actions::Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    actions::Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduler ------------------------------------------------------
    // Calls fn(dt) every `interval` seconds (0: every frame), first after
    // `delay`, then `repeat` more times (kRepeatForever: until unscheduled).
    // A key already scheduled is replaced.
    void schedule(std::function<void(float)> fn, float interval, std::string key,
                  unsigned repeat = kRepeatForever, float delay = 0.0f);
    // Calls fn once, `delay` seconds from now.
    void scheduleOnce(std::function<void(float)> fn, float delay, std::string key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame, before the keyed callbacks.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- life cycle -----------------------------------------------------
    // Called when the node joins (leaves) the running scene; overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions, callbacks and listeners of this node and its subtree.
    virtual void cleanup();
    // A paused node's actions and callbacks do not advance and it gets no input.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- drawing --------------------------------------------------------
    // Visits children with z < 0, draws itself, then the rest. Skips invisible nodes.
    virtual void visit(render::RenderQueue& queue, const AffineTransform& parentWorld, uint32_t parentFlags);
    // Nothing in Node; drawable subclasses add their commands here.
    virtual void draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags);
    // True when visiting this node is sure to add nothing to a frame (it is
    // hidden, or a kind that knows it is empty). A node of unknown kind may
    // draw, so the default is false unless hidden; containers, stroke nodes,
    // render targets and clips answer from what they hold.
    virtual bool drawsNothing() const { return !visible_; }
    // Hands the drawing of this node's subtree to `drawer` (nullptr: the usual order).
    void setSubtreeDrawer(RefPtr<SubtreeDrawer> drawer) { subtreeDrawer_ = std::move(drawer); }
    const RefPtr<SubtreeDrawer>& getSubtreeDrawer() const { return subtreeDrawer_; }

    // Engine internals: the scheduler advances the node; the dispatcher marks bound listeners.
    void tick(float dt, uint64_t frame);
    bool hasPendingWork() const;
    void noteListenerAdded(input::EventDispatcher* dispatcher);
    void noteListenerRemoved();
    uint32_t listenerCount() const { return listenerCount_; }

protected:
    // Whether every child draws nothing (true without children).
    bool childrenDrawNothing() const;
    // Visits children z < 0, then draw(), then the other children, in `world`
    // (what visit() does once it has the world transform).
    void drawSubtree(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags);

private:
    struct ActionEntry;
    struct TimerEntry;

    void insertChild(RefPtr<Node> child);
    void detachChild(Node* child, bool cleanup);
    void registerIfNeeded();
    void compactActions();
    void compactTimers();
    void tickActions(float dt, uint64_t frame);
    void tickTimers(float dt, uint64_t frame);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    mutable AffineTransform toParent_;
    mutable bool transformDirty_ = true;

    int localZOrder_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    bool visible_ = true;
    Color3B color_;
    uint8_t opacity_ = 255;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    RefPtr<SubtreeDrawer> subtreeDrawer_;

    std::vector<ActionEntry> actions_;
    std::vector<std::unique_ptr<TimerEntry>> timers_;  // stable while callbacks run
    bool updateScheduled_ = false;
    uint64_t updateFirstFrame_ = 0;
    bool ticking_ = false;
    bool actionsDirty_ = false;
    bool timersDirty_ = false;

    bool running_ = false;
    bool paused_ = false;
    friend class Scheduler;
    int schedulerSlot_ = -1;

    input::EventDispatcher* dispatcher_ = nullptr;
    uint32_t listenerCount_ = 0;
};

}  // namespace lk::scene
