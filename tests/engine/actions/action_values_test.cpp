/*
 * Checks the values that actions give on their way and at their end: easing curves, moves, jumps,
 * fades, tints, progress and rotation, and also reversed and cloned actions. The curves are called
 * directly, while the actions run on nodes of the shared stage. Steps are long and chosen to stop
 * at simple fractions of a duration, such as a half, so that each expected value can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/actions/percentage_target.h"
#include "tests/engine/scene/stage.h"

namespace lk::actions {
namespace {

using ActionValues = testing::Stage;

TEST(Easing, CurvesHitTheirKnownValues) {
    struct Case {
        const char* name;
        float (*curve)(float, float);
        float t, expected;
    } cases[] = {
        {"backIn", easing::BackIn::apply, 0.5f, -0.0876975f},
        {"backOut", easing::BackOut::apply, 0.5f, 1.0876975f},
        {"bounceOut", easing::BounceOut::apply, 0.2f, 0.3025f},
        {"bounceOut", easing::BounceOut::apply, 0.5f, 0.765625f},
        {"bounceOut", easing::BounceOut::apply, 0.95f, 0.98453125f},
        {"elasticIn", easing::ElasticIn::apply, 0.5f, -0.015625f},
        {"elasticOut", easing::ElasticOut::apply, 0.5f, 1.015625f},
        {"elasticInOut", easing::ElasticInOut::apply, 0.25f, -0.0078125f},
        {"elasticInOut", easing::ElasticInOut::apply, 0.75f, 1.0078125f},
    };
    // The second argument shapes the curve: names that begin with "back" get the overshoot
    // 1.70158, the others 0.3. The in and out values at 0.5 mirror each other and add up to 1, as
    // in -0.0876975 + 1.0876975.
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve(c.t, 0 == std::string(c.name).find("back") ? 1.70158f : 0.3f), c.expected, 1e-5f)
            << c.name << " at " << c.t;
    // The ends must hold with a parameter that is not the curve's default too, since an eased
    // action has to start and land where the plain one does.
    for (auto curve : {easing::BackIn::apply, easing::BackOut::apply, easing::BounceOut::apply,
                       easing::ElasticIn::apply, easing::ElasticOut::apply, easing::ElasticInOut::apply}) {
        EXPECT_NEAR(curve(0.0f, 0.3f), 0.0f, 1e-6f);
        EXPECT_NEAR(curve(1.0f, 0.3f), 1.0f, 1e-6f);
    }
    EXPECT_FLOAT_EQ(easing::BackOut::kDefaultParameter, 1.70158f);
    EXPECT_FLOAT_EQ(easing::ElasticInOut::kDefaultParameter, 0.3f);
}

TEST_F(ActionValues, EasedMoveOvershootsAndLandsExactly) {
    scene::Node* node = addNode();
    // At half time the curve gives 1.0876975, so the move of 100 stands at 108.76975, past its
    // goal, before it returns to exactly 100.
    node->runAction(EaseBackOut::create(MoveBy::create(1.0f, {100, 0})));
    stepFrames(1, 0.5f);
    EXPECT_NEAR(node->getPosition().x, 108.76975f, 1e-3f);
    stepFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 100.0f);

    scene::Node* title = addNode();
    title->runAction(EaseElasticInOut::create(ScaleTo::create(1.15f, 0.5f), 0.3f));
    // Stops at three quarters of the time, where the curve gives 1.0078125. The scale goes from 1
    // by -0.5 times that, to about 0.4961, a little below its goal of 0.5.
    stepFrames(1, 1.15f * 0.75f);
    EXPECT_NEAR(title->getScale(), 1.0f - 0.5f * 1.0078125f, 1e-4f);
}

TEST_F(ActionValues, JumpReachesItsHeightAndEndsWhereItStarted) {
    scene::Node* node = addNode();
    node->setPosition(200, 100);
    // A single hop of 0.5 s is at its top after 0.25 s, at 100 + 30. The end is compared exactly,
    // so no trace of the hop may stay in the position.
    node->runAction(JumpBy::create(0.5f, {0, 0}, 30, 1));
    stepFrames(1, 0.25f);
    EXPECT_NEAR(node->getPosition().y, 130.0f, 1e-4f);
    stepFrames(1, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(200, 100));

    // Two hops share the second, 0.5 s each: the first top is at 0.25 s, and at 0.5 s the node
    // touches the ground between hops. Sideways it moves evenly, 200 + 100 * 0.25 = 225.
    node->runAction(JumpTo::create(1.0f, {300, 100}, 20, 2));
    stepFrames(1, 0.25f);  // top of the first hop, a quarter of the way
    EXPECT_NEAR(node->getPosition().x, 225.0f, 1e-4f);
    EXPECT_NEAR(node->getPosition().y, 120.0f, 1e-4f);
    stepFrames(1, 0.25f);
    EXPECT_NEAR(node->getPosition().y, 100.0f, 1e-4f);
    stepFrames(1, 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(300, 100));
}

// Halfway between 0 and 255 is 127.5, which must be rounded to 128 and not cut to 127. A channel
// that would pass 255 stops there: 100 + 200 ends as 255, not wrapped round to 44.
TEST_F(ActionValues, FadeAndTintInterpolateRoundedChannels) {
    struct Case {
        const char* name;
        RefPtr<FiniteTimeAction> action;
        uint8_t startOpacity;
        Color3B startColor;
        uint8_t opacityAtHalf;
        Color3B colorAtHalf;
        uint8_t opacityAtEnd;
        Color3B colorAtEnd;
    } cases[] = {
        {"fade out", FadeOut::create(1), 255, {255, 255, 255}, 128, {255, 255, 255}, 0, {255, 255, 255}},
        {"fade in", FadeIn::create(1), 0, {255, 255, 255}, 128, {255, 255, 255}, 255, {255, 255, 255}},
        {"fade to", FadeTo::create(1, 180), 0, {255, 255, 255}, 90, {255, 255, 255}, 180, {255, 255, 255}},
        {"tint to red",
         TintTo::create(1, 255, 0, 0),
         255,
         {255, 255, 255},
         255,
         {255, 128, 128},
         255,
         {255, 0, 0}},
        {"tint by",
         TintBy::create(1, -100, 50, 200),
         255,
         {200, 200, 10},
         255,
         {150, 225, 110},
         255,
         {100, 250, 210}},
        {"tint by clamps",
         TintBy::create(1, 0, 0, 200),
         255,
         {0, 0, 100},
         255,
         {0, 0, 200},
         255,
         {0, 0, 255}},
    };
    for (Case& c : cases) {
        scene::Node* node = addNode();
        // The start values are set before the first step because the relative and the absolute
        // actions both work from what the node holds when they start.
        node->setOpacity(c.startOpacity);
        node->setColor(c.startColor);
        node->runAction(c.action);
        stepFrames(1, 0.5f);
        EXPECT_EQ(node->getOpacity(), c.opacityAtHalf) << c.name;
        EXPECT_EQ(node->getColor(), c.colorAtHalf) << c.name;
        stepFrames(1, 0.5f);
        EXPECT_EQ(node->getOpacity(), c.opacityAtEnd) << c.name;
        EXPECT_EQ(node->getColor(), c.colorAtEnd) << c.name;
    }
}

// A node that can run actions and also takes a percentage, which it simply stores. It starts at
// 100 so that progress to 0 makes a visible change.
class Bar : public scene::Node, public PercentageTarget {
public:
    float getPercentage() const override { return percent; }
    void setPercentage(float p) override { percent = p; }
    float percent = 100;
};

TEST_F(ActionValues, ProgressToDrivesAPercentageTarget) {
    RefPtr<Bar> bar = makeRef<Bar>();
    scene->addChild(bar);
    // With no duration the value is reached in a single step. The next progress then starts from
    // this 0, so half of the way to 50 is 25.
    bar->runAction(ProgressTo::create(0, 0));
    stepFrames(1);
    EXPECT_EQ(bar->percent, 0.0f);
    bar->runAction(ProgressTo::create(1, 50));
    stepFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(bar->percent, 25.0f);

    float seen = -1;
    scene::Node* node = addNode();  // not a percentage target: the tween is the generic hook
    // A quarter of the way from 10 to 20 is 12.5; seen starts at -1, outside that range, so a
    // tween that never calls back is noticed.
    node->runAction(ActionTween::create(1, 10, 20, [&](float v) { seen = v; }));
    stepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(seen, 12.5f);
}

TEST_F(ActionValues, RotateToTakesTheShortWayAndReversesUndo) {
    scene::Node* node = addNode();
    node->setRotation(350);
    // From 350 to 10 the short way is 20 degrees forward, so the middle is 360. The long way back
    // would pass 180 instead.
    node->runAction(RotateTo::create(1, 10));
    stepFrames(1, 0.5f);
    EXPECT_NEAR(node->getRotation(), 360.0f, 1e-4f);

    scene::Node* other = addNode();
    RefPtr<FiniteTimeAction> there =
        Sequence::create(MoveBy::create(0.5f, {40, 0}), RotateBy::create(0.5f, 90), ScaleBy::create(0.5f, 2),
                         FadeOut::create(0.5f));
    // Four parts of 0.5 s go forward and four come back, which the eight steps below cover
    // exactly.
    other->runAction(Sequence::create(there, there->reverseFinite()));
    stepFrames(8, 0.5f);
    EXPECT_NEAR(other->getPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(other->getRotation(), 0.0f, 1e-4f);
    EXPECT_NEAR(other->getScale(), 1.0f, 1e-5f);
    EXPECT_EQ(other->getOpacity(), 255);
    // A move to a fixed place has no reverse and answers null, so code that reverses actions must
    // expect that.
    EXPECT_EQ(MoveTo::create(1, {0, 0})->reverse(), nullptr);
}

TEST_F(ActionValues, ClonesRunIndependently) {
    RefPtr<Sequence> original =
        Sequence::create(MoveBy::create(0.5f, {10, 0}), EaseBounceOut::create(MoveBy::create(0.5f, {0, 10})));
    scene::Node* a = addNode();
    scene::Node* b = addNode();
    a->runAction(original);
    // The clone needs its own progress and target: both nodes run in the same steps, and each must
    // get the whole (10, 10).
    b->runAction(original->clone());
    stepFrames(2, 0.5f);
    EXPECT_EQ(a->getPosition(), Vec2(10, 10));
    EXPECT_EQ(b->getPosition(), Vec2(10, 10));
}

}  // namespace
}  // namespace lk::actions
