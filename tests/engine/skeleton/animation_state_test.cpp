/*
 * Poses a small skeleton at chosen times and compares where its arm ends with a position worked
 * out by hand. Control runs in a fixed order: setAnimation puts an animation on a track, update
 * moves its time on, apply writes the result into the skeleton, and only then are bone transforms
 * read.
 */
#include "engine/skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace lk::skeleton {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// The arm's tip in skeleton space for a given animated angle and x offset:
// the arm sits at (100, 40) (10 units down the root) and points down, then
// turns `angle` more degrees clockwise; its x offset runs down the root too.
Vec2 expectedTip(float angle, float offsetX, float scale = 1.0f) {
    // For angle 90 and offset 5 the turn is 180 degrees and the base (100, 35), so the tip is 20
    // units to the left, at (80, 35). The sine is negated because y points up while the angle
    // grows clockwise.
    float turn = (90.0f + angle) * kPi / 180.0f;
    Vec2 base{100.0f * scale, 50.0f * scale - (10.0f + offsetX) * scale};
    return base + Vec2{std::cos(turn), -std::sin(turn)} * (20.0f * scale);
}

// The tip lies on the bone's own x axis, one bone length from its origin. Index 1 must be the arm,
// the same bone the name looks up.
Vec2 armTip(const Skeleton& skeleton) {
    return skeleton.getBoneWorldTransform("arm").apply({skeleton.data()->bones()[1].length, 0});
}

TEST(AnimationState, LoopingAnimationPosesBonesAtKnownTimes) {
    struct Case {
        float time;
        // At 0.49 the angle is 90 * 0.49 / 0.5 = 88.2, yet the stepped offset is still 0; it jumps
        // to 5 only at 0.5.
        float angle;    // linear rotate keys 0 -> 90 -> 0
        float offsetX;  // stepped translate keys 0, 5, 0
    };
    const Case cases[] = {
        {0.0f, 0, 0},   {0.25f, 45, 0},   {0.49f, 88.2f, 0}, {0.5f, 90, 5},
        {0.75f, 45, 5}, {0.99f, 1.8f, 5}, {1.25f, 45, 0},    {2.5f, 90, 5},  // wrapped once and twice
    };
    RefPtr<SkeletonData> data = testing::readFixture();
    ASSERT_TRUE(data);
    for (const Case& c : cases) {
        // A fresh skeleton and state for each case keep time from adding up between cases.
        Skeleton skeleton(data.get());
        AnimationState state(data.get());
        ASSERT_TRUE(state.setAnimation(0, "wave", true));
        // Several small steps, as frames deliver them.
        for (int i = 0; i < 4; ++i) state.update(c.time / 4);
        state.apply(skeleton);
        Vec2 tip = armTip(skeleton), want = expectedTip(c.angle, c.offsetX);
        EXPECT_NEAR(tip.x, want.x, 1e-3f) << "t=" << c.time;
        EXPECT_NEAR(tip.y, want.y, 1e-3f) << "t=" << c.time;
    }
}

TEST(AnimationState, NonLoopingTrackHoldsTheLastKey) {
    RefPtr<SkeletonData> data = testing::readFixture();
    Skeleton skeleton(data.get());
    AnimationState state(data.get());
    state.setAnimation(0, "wave", false);
    // Looped, 1.75 would be 0.75 and give angle 45 with offset 5; holding the last key gives 0 and
    // 0, so the two cannot be confused.
    state.update(1.75f);
    state.apply(skeleton);
    Vec2 tip = armTip(skeleton), want = expectedTip(0, 0);
    EXPECT_NEAR(tip.x, want.x, 1e-3f);
    EXPECT_NEAR(tip.y, want.y, 1e-3f);
}

TEST(AnimationState, ScaleMultipliesPositionsLengthsAndMovesButNotAngles) {
    RefPtr<SkeletonData> data = testing::readFixture(2.0f);
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->bones()[1].length, 40.0f);
    EXPECT_FLOAT_EQ(data->attachments()[0].width, 40.0f);
    Skeleton skeleton(data.get());
    AnimationState state(data.get());
    state.setAnimation(0, "wave", true);
    state.update(0.75f);
    state.apply(skeleton);
    // Base and arm double, to (200, 70) and 40 units, while the angle stays 45.
    Vec2 tip = armTip(skeleton), want = expectedTip(45, 5, 2.0f);
    EXPECT_NEAR(tip.x, want.x, 1e-3f);
    EXPECT_NEAR(tip.y, want.y, 1e-3f);
}

TEST(AnimationState, UnknownAnimationOrTrackLogsAndLeavesTheTrackEmpty) {
    RefPtr<SkeletonData> data = testing::readFixture();
    AnimationState state(data.get());
    ASSERT_TRUE(state.setAnimation(0, "wave", true));
    LogCapture log;
    // Names match by exact case. The failed call also clears the "wave" that was playing on this
    // track, as the null current entry shows.
    EXPECT_FALSE(state.setAnimation(0, "Wave", true));
    EXPECT_TRUE(log.contains("no animation \"Wave\""));
    EXPECT_EQ(state.current(0), nullptr);
    EXPECT_FALSE(state.setAnimation(-1, "wave", true));
    // kMaxTracks is the first index past the valid range.
    EXPECT_FALSE(state.setAnimation(AnimationState::kMaxTracks, "wave", true));
    EXPECT_TRUE(log.contains("track -1"));
    // The skeleton stays in its setup pose.
    Skeleton skeleton(data.get());
    state.update(0.25f);
    state.apply(skeleton);
    Vec2 tip = armTip(skeleton), want = expectedTip(0, 0);
    EXPECT_NEAR(tip.x, want.x, 1e-3f);
    EXPECT_NEAR(tip.y, want.y, 1e-3f);
}

TEST(AnimationState, HigherTrackWinsForTheValuesItKeys) {
    const std::string json = R"({
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
      "animations": {
        "turn": {"bones": {"arm": {"rotate": [{"value": 30}], "translate": [{"x": 3, "y": 4}]}}},
        "lift": {"bones": {"arm": {"translate": [{"x": 0, "y": 10}]}}}
      }})";
    RefPtr<SkeletonData> data = testing::readFixture(1.0f, json);
    ASSERT_TRUE(data);
    Skeleton skeleton(data.get());
    AnimationState state(data.get());
    state.setAnimation(0, "turn", true);
    state.setAnimation(2, "lift", true);
    // Tracks apply from low to high, and the empty track 1 between them is no obstacle. "lift"
    // keys only the translation, so the rotation of 30 survives, while (3, 4) is replaced by (0,
    // 10) rather than added to it.
    state.apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.pose()[1].rotation, 30.0f);
    EXPECT_FLOAT_EQ(skeleton.pose()[1].x, 0.0f);
    EXPECT_FLOAT_EQ(skeleton.pose()[1].y, 10.0f);
}

}  // namespace
}  // namespace lk::skeleton
