/*
 * Checks when actions take effect, counted in director steps: calls after delays, steps of a
 * sequence, repeats, and nodes that are paused, detached or destroyed while actions run. Each test
 * puts actions on nodes of the shared stage, advances the director by hand with chosen frame
 * times, and compares positions, call counts or log entries with worked-out values. Time comes
 * from those steps and not from a clock, so the frame in which something happens can be stated
 * exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "tests/engine/scene/stage.h"

namespace lk::actions {
namespace {

using ActionTiming = testing::Stage;

// The frame (1-based) in which a call after a delay fires.
int frameOfCall(scene::Node* node, float delay, float dt, int maxFrames, testing::Stage& stage) {
    // 0 means "not fired", which works because frames count from 1; it is also the result when the
    // call has not come within maxFrames. The call reads frame by reference, so the counter must
    // live outside the loop.
    int fired = 0, frame = 0;
    node->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([&] { fired = frame; })));
    for (frame = 1; frame <= maxFrames && fired == 0; ++frame) director::Director::instance().step(dt);
    (void)stage;
    return fired;
}

TEST_F(ActionTiming, CallAfterDelayFiresInTheFrameTheDelayEnds) {
    struct Case {
        float delay, dt;
        int frame;
    } cases[] = {
        {0.5f, 1.0f / 60.0f, 30},  // float frame times add up to 0.5 on the 30th frame
        {0.5f, 0.1f, 5},          {0.5f, 0.25f, 2},         {0.3f, 0.25f, 2},
        {0.0f, 1.0f / 60.0f, 1},  {-1.0f, 1.0f / 60.0f, 1},  // negative waits end at once
    };
    // A delay that ends between frames fires in the frame that passes it: 0.3 s at 0.25 s a frame
    // is not over after frame 1 (0.25) but is after frame 2 (0.5).
    for (const Case& c : cases) {
        EXPECT_EQ(frameOfCall(addNode(), c.delay, c.dt, 100, *this), c.frame)
            << "delay " << c.delay << " dt " << c.dt;
    }
}

TEST_F(ActionTiming, InstantActionsOfASequenceAllFireInOneFrameInOrder) {
    scene::Node* node = addNode();
    node->setVisible(false);
    // "b visible" proves that Show ran before the second call. The delay and the move of length 0
    // must not cost a frame either, or "c" would be absent after one step.
    node->runAction(
        Sequence::create(CallFunc::create([&] { log.push_back("a"); }), Show::create(), DelayTime::create(0),
                         CallFunc::create([&] { log.push_back(node->isVisible() ? "b visible" : "b"); }),
                         MoveTo::create(0, {5, 5}), CallFunc::create([&] { log.push_back("c"); })));
    EXPECT_TRUE(log.empty()) << "nothing runs before the first step";
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b visible", "c"}));
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, LeftoverTimeCarriesIntoTheNextStep) {
    scene::Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(0.5f, {100, 0}), MoveBy::create(0.5f, {0, 100})));
    // The first move takes 0.5 s of the 0.75 s step; the 0.25 s left over is half of the second
    // move, so y is already 50.
    stepFrames(1, 0.75f);
    EXPECT_NEAR(node->getPosition().x, 100.0f, 1e-4f);
    EXPECT_NEAR(node->getPosition().y, 50.0f, 1e-4f);
}

TEST_F(ActionTiming, ByActionsStartFromTheValueWhenTheyAreReached) {
    scene::Node* node = addNode();
    // The second move must add to the position set by the call, 100 + 10 = 110, not to the one
    // known when the sequence was built. The scales multiply in the same way: 1.5 * 2 * 2 = 6.
    node->runAction(Sequence::create(
        MoveBy::create(0.2f, {10, 0}), CallFunc::create([node] { node->setPosition(100, 100); }),
        MoveBy::create(0.2f, {10, 0}), ScaleBy::create(0.1f, 2.0f), ScaleBy::create(0.1f, 2.0f)));
    node->setScale(1.5f);  // after the run call: the scale steps read it when they start
    stepFrames(10, 0.1f);
    EXPECT_NEAR(node->getPosition().x, 110.0f, 1e-4f);
    EXPECT_NEAR(node->getPosition().y, 100.0f, 1e-4f);
    EXPECT_NEAR(node->getScale(), 6.0f, 1e-4f);
}

TEST_F(ActionTiming, RepeatCarriesLeftoverBetweenRounds) {
    scene::Node* node = addNode();
    std::vector<int> frames;
    int frame = 0;
    // Calls are due at 0.2, 0.4 and 0.6 s; frames end at 0.25, 0.5 and 0.75 s.
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { frames.push_back(frame); })), 3));
    // Runs two frames more than the three calls need, so a fourth round would show up in the list.
    for (frame = 1; frame <= 5; ++frame) director().step(0.25f);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));

    scene::Node* mover = addNode();
    mover->runAction(Repeat::create(MoveBy::create(0.1f, {10, 0}), 3));
    // One long step has to play all three rounds of 0.1 s, 3 * 10 = 30, and then drop the action.
    stepFrames(1, 1.0f);
    EXPECT_NEAR(mover->getPosition().x, 30.0f, 1e-4f);
    EXPECT_EQ(mover->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RepeatForeverTurnsInStepsAtTheGivenRate) {
    scene::Node* loader = addNode();
    loader->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.075f), RotateBy::create(0, 30))));
    // The 13 waits need 0.975 s, giving 13 * 30 = 390 degrees. If each wait began afresh at a
    // frame's end it would take 5 frames, and only 12 turns (360) would fit.
    stepFrames(60);  // one second: 13 whole waits of 0.075 s
    EXPECT_NEAR(loader->getRotation(), 390.0f, 1e-3f);

    scene::Node* instant = addNode();
    int calls = 0;
    // A call uses up no time, so repeating until the step's time is spent would never end.
    instant->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    stepFrames(3);
    EXPECT_EQ(calls, 3) << "a round without duration runs once per step";
}

TEST_F(ActionTiming, SpawnInsideSequenceEndsWithItsLongestPart) {
    scene::Node* node = addNode();
    int fired = 0, frame = 0;
    node->runAction(Sequence::create(Spawn::create(MoveBy::create(0.5f, {100, 0}), FadeOut::create(0.25f)),
                                     CallFunc::create([&] { fired = frame; })));
    // The move is the longer part, so the call comes at 0.5 s, in frame 5. Waiting for the fade
    // alone (0.25 s) would give frame 3.
    for (frame = 1; frame <= 10 && !fired; ++frame) director().step(0.1f);
    EXPECT_EQ(fired, 5);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPosition().x, 100.0f, 1e-4f);
}

TEST_F(ActionTiming, ActionStartedDuringAStepFirstAdvancesInTheNextStep) {
    // Both orders of registration: the other node ticks before and after the caller.
    for (bool otherFirst : {true, false}) {
        scene::Node* other = otherFirst ? addNode() : nullptr;
        scene::Node* caller = addNode();
        if (!otherFirst) other = addNode();
        other->scheduleUpdate();  // registered with the scheduler either way
        // The new move must not get the time of the step that starts it, wherever its node stands
        // in the order. The second step then gives 60 / 60 = 1.
        caller->runAction(CallFunc::create([other] { other->runAction(MoveBy::create(1.0f, {60, 0})); }));
        stepFrames(1);
        EXPECT_EQ(other->getPosition().x, 0.0f) << otherFirst;
        stepFrames(1);
        EXPECT_NEAR(other->getPosition().x, 1.0f, 1e-4f) << otherFirst;
    }
}

TEST_F(ActionTiming, CallThatStopsOrRemovesItsNodeEndsTheSequenceSafely) {
    RefPtr<testing::ProbeNode> probe = makeRef<testing::ProbeNode>("probe", &log);
    scene->addChild(probe);
    scene::Node* raw = probe.get();
    // Gives up the test's own reference so that RemoveSelf can destroy the node in the middle of
    // its sequence. raw must not be used after the step below.
    probe.reset();
    int after = 0;
    raw->runAction(
        Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    stepFrames(1, 0.1f);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(log.back(), "probe destroyed");

    scene::Node* node = addNode();
    node->runAction(Sequence::create(CallFunc::create([node] { node->stopAllActions(); }),
                                     CallFunc::create([&] { ++after; })));
    // This second action on the same node is stopped by the call as well, which is why no action
    // is left at the end.
    node->runAction(MoveBy::create(1.0f, {10, 0}));
    stepFrames(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, TaggedActionsCanBeFoundAndStopped) {
    scene::Node* node = addNode();
    Action* move = node->runAction(MoveBy::create(1.0f, {60, 0}));
    move->setTag(2);
    node->runAction(DelayTime::create(0.5f))->setTag(3);
    EXPECT_EQ(node->getActionByTag(2), move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    stepFrames(1);
    node->stopActionByTag(2);
    EXPECT_EQ(node->getActionByTag(2), nullptr);
    stepFrames(1);
    EXPECT_NEAR(node->getPosition().x, 1.0f, 1e-4f);
    // With the two steps before, 32 frames or 0.533 s have passed, enough to end the 0.5 s delay.
    stepFrames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "finished actions are dropped";
}

TEST_F(ActionTiming, PausedOrDetachedNodesDoNotAdvance) {
    scene::Node* node = addNode();
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    node->pause();
    stepFrames(5);
    EXPECT_EQ(node->getPosition().x, 0.0f);
    node->resume();
    // The five paused frames are not made up for: x is 1 after this step, not 6.
    stepFrames(1);
    EXPECT_NEAR(node->getPosition().x, 1.0f, 1e-4f);

    // Without a parent, the node is kept alive by this reference alone. Its action waits, and
    // starts from the beginning once the node is in the scene.
    RefPtr<scene::Node> loose = scene::Node::create();
    loose->runAction(MoveBy::create(1.0f, {60, 0}));
    stepFrames(5);
    EXPECT_EQ(loose->getPosition().x, 0.0f);
    scene->addChild(loose);
    stepFrames(1);
    EXPECT_NEAR(loose->getPosition().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace lk::actions
