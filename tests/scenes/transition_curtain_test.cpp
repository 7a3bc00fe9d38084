/*
 * Checks where the pieces of the screen transition stand at chosen moments, by stepping the clock
 * and comparing positions. CustomVar puts three children on a layer and moves them; the tests read
 * them back by index, so the order in which they were added matters. CustomVar::doTransition is
 * shared by both directions: closing leaves it at 1, and opening takes it back to 0.
 */
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "scenes/custom_var.h"
#include "tests/support/game_fixture.h"

namespace {

class TransitionCurtain : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto scene = lk::scene::Scene::create();
        auto created = lk::scene::Layer::create();
        layer = created.get();
        scene->addChild(layer);
        lk::director::Director::instance().runWithScene(scene.get());
    }
    // The curtain, the eraser and the title, in the order they were added.
    lk::scene::Node* child(size_t i) const { return layer->getChildren().at(i).get(); }

    lk::scene::Node* layer = nullptr;
};

TEST_F(TransitionCurtain, ClosingRunsTheEraserAheadOfTheCurtain) {
    CustomVar::transisiIn(layer, false);
    EXPECT_EQ(CustomVar::doTransition, 1);
    ASSERT_EQ(layer->getChildren().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(child(i)->getLocalZOrder(), 10);
    EXPECT_EQ(child(0)->getPosition(), lk::Vec2(-854, 384));
    EXPECT_EQ(child(1)->getPosition(), lk::Vec2(-389, 384));
    step(0.23f);
    EXPECT_NEAR(child(1)->getPositionX(), 512.0f, 5.0f);  // the eraser at the centre
    // The curtain covers 1366 units in 0.35 s, so by 0.23 s it has gone about 897.7: -854 + 897.7
    // = 43.7.
    EXPECT_NEAR(child(0)->getPositionX(), 43.7f, 5.0f);   // the curtain still left of it
    step(0.12f);
    EXPECT_NEAR(child(0)->getPositionX(), 512.0f, 0.5f);  // covering the screen at 0.35 s
    EXPECT_NEAR(child(2)->getPositionX(), 512.0f, 0.5f);
    EXPECT_NEAR(child(1)->getPositionX(), 977.0f, 0.5f);
    step(0.15f);
    EXPECT_NEAR(child(1)->getPositionX(), 1462.0f, 0.5f);
    // 0.8333 is a third of the way back from 0.75 to 1.
    EXPECT_NEAR(child(2)->getScale(), 0.8333f, 1e-3f);  // the title squeezes to 0.75 and back by 0.6 s
    step(0.1f);
    EXPECT_NEAR(child(2)->getScale(), 1.0f, 1e-4f);
}

TEST_F(TransitionCurtain, OpeningSlidesEverythingAwayToTheLeft) {
    CustomVar::doTransition = 1;
    CustomVar::transisiOut(layer, true);
    EXPECT_EQ(CustomVar::doTransition, 0);
    EXPECT_EQ(child(0)->getPosition(), lk::Vec2(512, 384));
    EXPECT_EQ(child(1)->getPosition(), lk::Vec2(1457, 384));
    step(0.15f);
    EXPECT_NEAR(child(0)->getPositionX(), 512.0f, 0.5f);  // the curtain waits 0.15 s
    EXPECT_NEAR(child(1)->getPositionX(), 992.0f, 0.5f);
    step(0.35f);
    // 0.5 s in all: after its wait of 0.15 s the curtain has had 0.35 s for the 1366 units from
    // 512 to -854.
    EXPECT_NEAR(child(0)->getPositionX(), -854.0f, 0.5f);
    EXPECT_NEAR(child(2)->getPositionX(), -854.0f, 0.5f);
    EXPECT_NEAR(child(1)->getPositionX(), -409.0f, 0.5f);
}

}  // namespace
