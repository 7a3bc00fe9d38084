/*
 * Feeds made-up touches and keys to the event dispatcher and compares the callbacks' order with an
 * exact expected log. The fixture hangs listeners on nodes of the stage's scene, and its helpers
 * send one finger's events to the dispatcher for that scene, so a test reads as a short script.
 * The touch listeners made by the fixture append to one log inherited from the stage, which a test
 * clears when it wants to judge a later touch by itself.
 */
#include "engine/input/event_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "tests/engine/scene/stage.h"

namespace lk::input {
namespace {

// Touch and key listeners on nodes of a running scene, each writing
// "<name> <event> <id>" into one log. Touches are given in design units.
class Dispatch : public testing::Stage {
protected:
    // The tables fill this by position, so the order of the fields matters: {false, true, 1} is a
    // listener that refuses touches, has swallowing set and sits at z 1.
    struct Options {
        bool accept = true;
        bool swallow = true;
        int z = 0;
    };
    // Without a node, a new one is added at options.z; with one, z is ignored. The local reference
    // ends on return, so the raw pointer stays good just as long as something else holds the
    // listener. A test that looks at a listener after its removal must take its own reference
    // first.
    EventTouchListener* listen(const std::string& name, Options options, scene::Node* node = nullptr) {
        if (!node) node = addNode(options.z);
        RefPtr<EventTouchListener> l = EventTouchListener::create();
        l->setSwallowTouches(options.swallow);
        // The name and options are copied into the callback because it runs long after this call
        // has returned.
        l->onTouchBegan = [this, name, options](const Touch& t) {
            log.push_back(name + " began " + std::to_string(t.id));
            return options.accept;
        };
        l->onTouchMoved = [this, name](const Touch& t) {
            log.push_back(name + " moved " + std::to_string(t.id));
        };
        l->onTouchEnded = [this, name](const Touch& t) {
            log.push_back(name + " ended " + std::to_string(t.id));
        };
        l->onTouchCancelled = [this, name](const Touch& t) {
            log.push_back(name + " cancelled " + std::to_string(t.id));
        };
        dispatcher().addEventListenerWithSceneGraphPriority(l.get(), node);
        return l.get();
    }
    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }
    // Ids and points go in as parallel lists, here of length one. The default point shifts from
    // (10, 10) to (12, 12) after the start, so a tap includes a real movement.
    void began(int id, Vec2 p = {10, 10}) { dispatcher().touchesBegan(scene.get(), {id}, {p}); }
    void moved(int id, Vec2 p = {12, 12}) { dispatcher().touchesMoved(scene.get(), {id}, {p}); }
    void ended(int id, Vec2 p = {12, 12}) { dispatcher().touchesEnded(scene.get(), {id}, {p}); }
    void tap(int id) {
        began(id);
        moved(id);
        ended(id);
    }
};

// Accepting is what makes a listener the owner of a touch. In "front refuses" the front listener
// has swallowing set but returns false, so the touch passes on to the back, and the front hears
// neither the move nor the end.
TEST_F(Dispatch, FrontMostListenerHearsFirstAndSwallows) {
    struct Case {
        const char* name;
        Options back, front;
        std::vector<std::string> expected;
    } cases[] = {
        {"front swallows",
         {true, true, 0},
         {true, true, 1},
         {"front began 1", "front moved 1", "front ended 1"}},
        {"front shares",
         {true, true, 0},
         {true, false, 1},
         {"front began 1", "back began 1", "front moved 1", "back moved 1", "front ended 1", "back ended 1"}},
        {"front refuses",
         {true, true, 0},
         {false, true, 1},
         {"front began 1", "back began 1", "back moved 1", "back ended 1"}},
        {"nobody takes it", {false, true, 0}, {false, true, 1}, {"front began 1", "back began 1"}},
    };
    for (const Case& c : cases) {
        // The expected logs name a single pair of listeners, so the stage is set up again for each
        // case.
        SetUp();
        listen("back", c.back);
        listen("front", c.front);
        log.clear();
        tap(1);
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

// Nodes hear a touch in the reverse of their draw order, while two listeners on the same node keep
// the order in which they were added. All of them refuse the touch, so it travels through the
// whole list and shows the full order.
TEST_F(Dispatch, PriorityFollowsDrawOrderAcrossTheTree) {
    scene::Node* parent = addNode(0);
    RefPtr<scene::Node> behind = scene::Node::create();
    RefPtr<scene::Node> above = scene::Node::create();
    parent->addChild(behind, -1);  // drawn before its parent
    parent->addChild(above, 1);
    Options share{false, false, 0};
    listen("parent", share, parent);
    listen("behind", share, behind.get());
    listen("above", share, above.get());
    listen("sibling", share, addNode(5));
    // Finds the node made for "sibling" one line earlier: its z of 5 puts it last among the
    // scene's children.
    listen("second on sibling", share, scene->getChildren().back().get());
    began(1);
    EXPECT_EQ(log, (std::vector<std::string>{"sibling began 1", "second on sibling began 1", "above began 1",
                                             "parent began 1", "behind began 1"}));
}

// Ownership is kept by touch id. The front takes touch 1 and refuses touch 2, so moves and ends of
// 2 reach the back alone, even while the front still holds 1.
TEST_F(Dispatch, SeveralTouchesAtOnceAreTrackedApart) {
    listen("back", {true, true, 0});
    EventTouchListener* front = listen("front", {true, true, 1});
    front->onTouchBegan = [this](const Touch& t) {
        log.push_back("front began " + std::to_string(t.id));
        return t.id == 1;  // only the first finger
    };
    began(1);
    began(2);
    moved(2);
    moved(1);
    ended(2);
    ended(1);
    EXPECT_EQ(log, (std::vector<std::string>{"front began 1", "front began 2", "back began 2", "back moved 2",
                                             "front moved 1", "back ended 2", "front ended 1"}));
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

// The first touch 4 never ended, so its listener is told of a cancel before the id is used again,
// and state kept per touch can be dropped.
TEST_F(Dispatch, ABeganOnAnIdStillDownCancelsTheOldTouchFirst) {
    listen("l", {});
    began(4);
    began(4);
    moved(9);  // never began: ignored
    EXPECT_EQ(log, (std::vector<std::string>{"l began 4", "l cancelled 4", "l began 4"}));
}

TEST_F(Dispatch, TouchKeepsStartAndPreviousLocations) {
    EventTouchListener* l = listen("l", {});
    std::vector<Touch> seen;
    // Stores copies, so that the values of both moves can be compared after the dispatch is over.
    l->onTouchMoved = [&](const Touch& t) { seen.push_back(t); };
    began(3, {1, 2});
    moved(3, {5, 6});
    moved(3, {9, 9});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].location, Vec2(9, 9));
    EXPECT_EQ(seen[1].previousLocation, Vec2(5, 6));
    EXPECT_EQ(seen[1].startLocation, Vec2(1, 2));
}

// Although the front refuses touch 1, nobody else hears it: the back was removed before its turn,
// and "late" joined during the dispatch, despite its higher z. Of the three listeners just "late"
// remains for touch 2, hence the count of 1.
TEST_F(Dispatch, ListenersChangedDuringDispatchAreSafe) {
    EventTouchListener* back = listen("back", {true, true, 0});
    EventTouchListener* front = listen("front", {false, true, 1});
    scene::Node* frontNode = front->getNode();
    front->onTouchBegan = [&](const Touch&) {
        log.push_back("front began");
        dispatcher().removeEventListener(back);  // the one that would hear next
        listen("late", {true, true, 2});         // joins from the next touch on
        // The callback and its listener must outlive this call, since the handler still has to
        // return its answer.
        frontNode->removeFromParent();           // destroys the node running this handler
        return false;
    };
    began(1);
    EXPECT_EQ(log, (std::vector<std::string>{"front began"}));
    log.clear();
    began(2);
    EXPECT_EQ(log, (std::vector<std::string>{"late began 2"}));
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
}

TEST_F(Dispatch, PausedDetachedAndCleanedNodesHearNothing) {
    EventTouchListener* paused = listen("paused", {true, false, 0});
    paused->getNode()->pause();
    RefPtr<scene::Node> outside = scene::Node::create();
    listen("outside", {true, false, 0}, outside.get());
    // Holds a reference of its own, so isRegistered can still be asked after the node's removal
    // has dropped the listener.
    RefPtr<EventTouchListener> removed = listen("removed", {true, false, 0});
    removed->getNode()->removeFromParent();
    EXPECT_FALSE(removed->isRegistered()) << "cleanup takes the node's listeners away";
    began(1);
    EXPECT_TRUE(log.empty());
    // The paused listener and the one outside the scene hear nothing but are still registered.
    EXPECT_EQ(dispatcher().listenerCount(), 2u);
    outside.reset();
    EXPECT_EQ(dispatcher().listenerCount(), 1u) << "a destroyed node's listeners go with it";
}

// Key callbacks return nothing, so no listener can claim a key. The node of "b" is added later and
// drawn later, so "b" hears first.
TEST_F(Dispatch, EveryKeyListenerHearsEachKey) {
    std::vector<std::string> keys;
    for (const char* name : {"a", "b"}) {
        RefPtr<EventKeyboardListener> l = EventKeyboardListener::create();
        l->onKeyPressed = [&keys, name](int code) {
            keys.push_back(std::string(name) + " down " + std::to_string(code));
        };
        l->onKeyReleased = [&keys, name](int code) {
            keys.push_back(std::string(name) + " up " + std::to_string(code));
        };
        dispatcher().addEventListenerWithSceneGraphPriority(l.get(), addNode());
    }
    director().handleKey(kKeyBack, true);
    director().handleKey(kKeyBack, false);
    EXPECT_EQ(keys, (std::vector<std::string>{"b down 6", "a down 6", "b up 6", "a up 6"}));
}

}  // namespace
}  // namespace lk::input
