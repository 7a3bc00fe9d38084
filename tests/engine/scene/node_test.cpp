/*
 * Checks how scene nodes order their drawing, hand transforms and colours down the tree, and
 * behave when added or removed, even from inside scheduler callbacks. The Stage fixture gives each
 * test a running scene, and probe nodes write their entering, drawing, leaving and destruction
 * into its shared log. Tests compare that log as an ordered list, clearing it first where setup
 * entries would get in the way.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/render_queue.h"
#include "tests/engine/scene/stage.h"

namespace lk::scene {
namespace {

// A factory's RefPtr gives its raw pointer only through get(): `Node* n = Node::create();`
// would keep a pointer to a node freed at the semicolon.
static_assert(!std::is_convertible<RefPtr<Node>, Node*>::value, "");
// A raw pointer does convert, so code that holds a Node* can pass it where an owning reference is
// expected.
static_assert(std::is_convertible<Node*, RefPtr<Node>>::value, "");

using testing::ProbeNode;
using NodeTree = testing::Stage;

// The probe keeps the log's address and writes to it even from its destructor, so the log must
// outlive every probe.
RefPtr<ProbeNode> probe(const std::string& name, std::vector<std::string>& log) {
    return makeRef<ProbeNode>(name, &log);
}

TEST_F(NodeTree, ChildrenDrawByZOrderWithTiesInInsertionOrder) {
    RefPtr<ProbeNode> parent = probe("parent", log);
    scene->addChild(parent);
    struct Child {
        const char* name;
        int z;
    } children[] = {{"a0", 0}, {"b-1", -1}, {"c2", 2}, {"d0", 0}, {"e-1", -1}, {"f0", 0}};
    for (const Child& c : children) parent->addChild(probe(c.name, log), c.z);
    // In draw order the children are b-1, e-1, a0, d0, f0, c2, so index 4 is "f0"; in insertion
    // order it would be "e-1".
    parent->getChildren()[4]->setLocalZOrder(-5);  // "f0" moves to the front of the draw
    log.clear();
    render::RenderQueue queue;
    scene->visit(queue, AffineTransform::identity(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"f0", "b-1", "e-1", "parent", "a0", "d0", "c2"}));

    // The children were added without a tag, so -1 matches the value they start with and the
    // lookup takes the first of them.
    parent->getChildByTag(-1)->setVisible(false);  // first child in draw order: "f0"
    log.clear();
    scene->visit(queue, AffineTransform::identity(), 0);
    EXPECT_EQ(log.front(), "b-1") << "an invisible node and its subtree are skipped";
}

TEST_F(NodeTree, TransformsFollowAnchorScaleAndClockwiseRotation) {
    Node* parent = addNode();
    parent->setPosition(100, 50);
    parent->setScale(2);
    RefPtr<Node> child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);

    // The box starts at position minus anchor times size: 10 - 0.5 * 40 = -10 and 10 - 0.5 * 20 =
    // 0. It is in the parent's space, so the parent's scale of 2 does not appear.
    EXPECT_EQ(child->getBoundingBox(), Rect(-10, 0, 40, 20));
    // The anchor lands on the child's position (10, 10); the parent doubles that and adds (100,
    // 50), giving (120, 70).
    Vec2 world = child->convertToWorldSpace({20, 10});  // the anchor
    EXPECT_NEAR(world.x, 120.0f, 1e-4f);
    EXPECT_NEAR(world.y, 70.0f, 1e-4f);

    child->setRotation(90);  // clockwise: the box's right edge points down
    // This point lies 20 units right of the anchor. The turn puts it 20 below, at (10, -10) in the
    // parent, which becomes (120, 30) in the world.
    Vec2 right = child->convertToWorldSpace({40, 10});
    EXPECT_NEAR(right.x, 120.0f, 1e-4f);
    EXPECT_NEAR(right.y, 30.0f, 1e-4f);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 40.0f, 1e-4f);
    EXPECT_NEAR(back.y, 10.0f, 1e-4f);
    Rect turned = child->getBoundingBox();
    EXPECT_NEAR(turned.size.width, 20.0f, 1e-4f);
    EXPECT_NEAR(turned.size.height, 40.0f, 1e-4f);
}

TEST_F(NodeTree, ColourAndOpacityCascadeOnlyWhenEnabled) {
    Node* parent = addNode();
    parent->setColor({128, 255, 0});
    parent->setOpacity(128);
    RefPtr<Node> child = Node::create();
    child->setColor({255, 128, 255});
    child->setOpacity(255);
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 128, 255));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // Switching the flags on after the child was added must still reach it. Each channel is then
    // own * parent / 255: 255 * 128 / 255 = 128, 128 * 255 / 255 = 128 and 255 * 0 / 255 = 0.
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTree, RemovingANodeDestroysItUnlessHeldAndCallsExit) {
    RefPtr<ProbeNode> held = probe("held", log);
    scene->addChild(held);
    // Only the scene keeps "loose" after this line, so removing it by its tag 7 also destroys it,
    // with the exit logged first.
    scene->addChild(probe("loose", log), 0, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"held enter", "loose enter"}));
    log.clear();
    scene->removeChildByTag(7);
    held->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"loose exit", "loose destroyed", "held exit"}));
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_FALSE(held->isRunning());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTree, AddingAndRemovingFromCallbacksIsSafe) {
    Node* a = addNode();
    Node* b = addNode();
    RefPtr<ProbeNode> victim = probe("victim", log);
    b->addChild(victim);
    // From here b is the victim's only owner, so its destruction shows that b's subtree was really
    // released.
    victim.reset();
    // a removes b (with its child) and adds new nodes while the scheduler runs.
    a->scheduleOnce([&](float) { b->removeFromParent(); }, 0, "remove");
    b->schedule([&](float) { log.push_back("b ticked"); }, 0, "tick");
    a->schedule(
        [&](float) {
            RefPtr<Node> fresh = Node::create();
            fresh->runAction(nullptr);
            a->addChild(fresh);
            a->removeAllChildren();
        },
        0, "churn");
    // The first frame removes b before its own callback has had a turn; the second shows that the
    // scheduler carries on without it.
    stepFrames(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "victim destroyed"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b ticked"), 0)
        << "a removed node does not tick later in the frame";
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(NodeTree, AddingAChildTwiceIsRefusedWithALog) {
    LogCapture capture;
    RefPtr<Node> child = Node::create();
    Node* first = addNode();
    Node* second = addNode();
    first->addChild(child);
    // The refusal leaves the first parent in place; the child is not moved over.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_TRUE(capture.contains("already has a parent"));
}

}  // namespace
}  // namespace lk::scene
