/*
 * Steps the director by fixed amounts of time and checks in which frames callbacks and update()
 * run. One helper turns a schedule into a list of frame numbers, which a table of cases is
 * compared with; the other tests count calls or add up the time handed to them. Most steps are
 * 0.25 s, which a float holds exactly, so the sums carry no rounding error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/scene/stage.h"

namespace lk::scene {
namespace {

using NodeScheduler = testing::Stage;

// Frames (1-based) in which a callback fired, over `frames` steps of dt.
std::vector<int> firingFrames(Node* node, float interval, unsigned repeat, float delay, int frames,
                              float dt) {
    std::vector<int> fired;
    int frame = 0;
    // The callback reads the frame counter by reference. The counter is still 0 here, so a call
    // made while scheduling would show up as frame 0.
    node->schedule([&](float) { fired.push_back(frame); }, interval, "probe", repeat, delay);
    for (frame = 1; frame <= frames; ++frame) director::Director::instance().step(dt);
    node->unscheduleAllCallbacks();  // the callback refers to this frame's locals
    return fired;
}

TEST_F(NodeScheduler, IntervalsRepeatsAndDelaysFireInTheRightFrames) {
    struct Case {
        const char* name;
        float interval;
        // Counts the calls after the first: 2 gives three calls, at 0.5, 1.0 and 1.5 s, which are
        // frames 2, 4 and 6.
        unsigned repeat;
        // When not zero it replaces the first interval: with delay 1.0 and interval 0.5 the calls
        // come at 1.0 and 1.5 s, frames 4 and 6.
        float delay;
        int frames;
        float dt;
        std::vector<int> expected;
    } cases[] = {
        {"every second", 1.0f, Node::kRepeatForever, 0, 12, 0.25f, {4, 8, 12}},
        {"every frame", 0.0f, Node::kRepeatForever, 0, 3, 0.25f, {1, 2, 3}},
        {"twice more", 0.5f, 2, 0, 12, 0.25f, {2, 4, 6}},
        {"after a delay", 0.5f, 1, 1.0f, 12, 0.25f, {4, 6}},
        {"1/60 frames", 1.0f, Node::kRepeatForever, 0, 120, 1.0f / 60.0f, {60, 120}},
        {"long frame skips missed calls", 0.25f, Node::kRepeatForever, 0, 2, 1.0f, {1, 2}},
    };
    // Two rows guard edges. Sixty steps of 1/60 s are rounded sums, yet the call must come in
    // frame 60 and not one later. A step of 1 s spans four intervals of 0.25 s but gives a single
    // call.
    for (const Case& c : cases)
        EXPECT_EQ(firingFrames(addNode(), c.interval, c.repeat, c.delay, c.frames, c.dt), c.expected)
            << c.name;
}

TEST_F(NodeScheduler, ScheduleOnceFiresOnceAfterItsDelay) {
    Node* node = addNode();
    std::vector<float> given;
    node->scheduleOnce([&](float dt) { given.push_back(dt); }, 0.5f, "once");
    stepFrames(1, 0.25f);
    EXPECT_TRUE(node->isScheduled("once"));
    stepFrames(3, 0.25f);
    // The callback is given the 0.5 s that passed since scheduling, not the 0.25 s of the last
    // frame.
    EXPECT_EQ(given, (std::vector<float>{0.5f}));
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(NodeScheduler, CallbacksCanUnscheduleAndRescheduleThemselves) {
    Node* node = addNode();
    int first = 0, second = 0;
    node->schedule(
        [&](float) {
            ++first;
            // The callback removes itself while running and then still uses what it captured, so
            // the scheduler must keep it alive until it returns. The name is free again at once
            // for the replacement.
            node->unschedule("tick");
            node->schedule([&](float) { ++second; }, 0, "tick");
        },
        0, "tick");
    stepFrames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2) << "the replacement starts in the next frame";
    node->unscheduleAllCallbacks();
    stepFrames(1);
    EXPECT_EQ(second, 2);
}

class Ticker : public Node {
public:
    void update(float dt) override { total += dt; }
    float total = 0;
};

TEST_F(NodeScheduler, UpdateRunsEveryFrameWhileRunningAndNotPaused) {
    RefPtr<Ticker> ticker = makeRef<Ticker>();
    // Asked for before the node is in the scene; the updates begin once it is running.
    ticker->scheduleUpdate();
    scene->addChild(ticker);
    stepFrames(2, 0.25f);
    ticker->pause();
    stepFrames(2, 0.25f);
    ticker->resume();
    director().stopAnimation();
    stepFrames(2, 0.25f);
    director().startAnimation();
    stepFrames(1, 0.25f);
    // Three of the seven steps count: two before the pause and one after the restart. The paused
    // and the stopped ones add nothing, not even later.
    EXPECT_FLOAT_EQ(ticker->total, 0.75f);
    ticker->removeFromParent();
    stepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(ticker->total, 0.75f) << "cleanup stops the update";
}

}  // namespace
}  // namespace lk::scene
