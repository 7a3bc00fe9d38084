/*
 * Checks the exit dialog: how its nodes enter, and from which moment each way out of it works. A
 * freeze holds back the close button, the exit button and the back key while the dialog opens, but
 * not the rating button. Closing leads back to the title, exiting leads to the farewell behind a
 * fade, and rating calls the host and stays. The tests step the clock to either side of these
 * moments, so changing an animation time or the freeze means changing the steps here.
 */
#include "scenes/leaving/scene_exit.h"

#include <algorithm>

#include "engine/director/director.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "scenes/leaving/scene_bye.h"
#include "tests/scenes/leaving/scene_exit_probe.h"
#include "tests/scenes/parents_fixture.h"

namespace {
constexpr const char* kTouch = "sfx/touch.ogg";
}

class SceneExitTest : public ParentsFixture {};

TEST_F(SceneExitTest, NodesEnterToTheirPlaces) {
    SceneExitProbe dialog(show<SceneExit>());
    // The exit button starts 300 units left of and 300 above its resting place at (110, 710).
    EXPECT_EQ(dialog.exitButton()->getPosition(), lk::Vec2(-190, 1010));
    EXPECT_EQ(dialog.heading()->getOpacity(), 0);
    EXPECT_EQ(dialog.ratingButton()->getScale(), 0);
    step(1.02f);
    EXPECT_NEAR(dialog.exitButton()->getPositionX(), 110, 0.01);
    EXPECT_NEAR(dialog.exitButton()->getPositionY(), 710, 0.01);
    EXPECT_NEAR(dialog.heading()->getPositionY(), 580, 0.01);
    EXPECT_EQ(dialog.heading()->getOpacity(), 255);
    EXPECT_NEAR(dialog.ratingButton()->getScale(), 1.0f, 1e-4);
    lk::Size panel = lk::nodes::Sprite::create("gfx/PanelNotifikasi.png")->getContentSize();
    // The close button's centre lies 50 units in from the panel's top right corner, with the panel
    // centred on (512, 384).
    EXPECT_EQ(dialog.closeButton()->getPosition(),
              lk::Vec2(512 + panel.width / 2 - 50, 384 + panel.height / 2 - 50));

    auto* rating = dialog.ratingButton();
    auto* marker = rating->getNormalImage()->getChildren().at(0).get();
    lk::Size b = rating->getContentSize();
    lk::Size m = marker->getBoundingBox().size;
    // Positions are centres, so half the marker's size plus a gap of 5 is taken off the button's
    // size.
    EXPECT_NEAR(marker->getPositionX(), b.width - m.width / 2 - 5, 0.01) << "inside the top-right corner";
    EXPECT_NEAR(marker->getPositionY(), b.height - m.height / 2 - 5, 0.01);
    EXPECT_EQ(marker->getLocalZOrder(), 100);
}

TEST_F(SceneExitTest, BackKeyWaitsForTheOpeningThenReturnsToTheTitle) {
    SceneExitProbe dialog(show<SceneExit>());
    // At 0.38 s the freeze still refuses both ways of closing; at 0.42 s it is over.
    step(0.38f);
    backKey();
    tapNode(dialog.closeButton());
    EXPECT_TRUE(effects().empty());
    step(0.04f);
    backKey();
    // The second press comes while the dialog is already closing and must not add another tap
    // sound.
    backKey();
    // One tap sound, after whatever the title screen plays as it is built.
    auto played = effects();
    EXPECT_EQ(std::count(played.begin(), played.end(), kTouch), 1);
    EXPECT_EQ(played.back(), kTouch);
    step(0.02f);
    EXPECT_EQ(screen<SceneExit>(), nullptr);
    EXPECT_EQ(screen<SceneBye>(), nullptr);
}

TEST_F(SceneExitTest, RatingButtonCallsTheHostEachTimeFromTheMomentItShows) {
    SceneExitProbe dialog(show<SceneExit>());
    step(0.27f);  // grown in, the dialog still frozen
    ASSERT_TRUE(dialog.freeze());
    tapNode(dialog.ratingButton());
    tapNode(dialog.ratingButton());
    ASSERT_EQ(hostCalls.size(), 2u);
    EXPECT_EQ(hostCalls[0].what, "showRate");
    EXPECT_EQ(hostCalls[1].what, "showRate");
    EXPECT_TRUE(effects().empty()) << "the rating button plays no sound";
    // Gives a wrongly started scene change time to happen: rating must leave the dialog in place.
    step(0.1f);
    EXPECT_EQ(screen<SceneExit>(), dialog.screen());
}

TEST_F(SceneExitTest, ExitButtonWorksAfterTheFreezeWhileStillFlyingIn) {
    SceneExitProbe dialog(show<SceneExit>());
    // The tap at 0.3 s falls into the freeze and is ignored. The one at 0.45 s counts, although
    // the flight is not over.
    step(0.3f);
    tapNode(dialog.exitButton());
    EXPECT_TRUE(effects().empty());
    step(0.15f);
    lk::Vec2 place = dialog.exitButton()->getPosition();
    // Being half a unit off on either axis is enough to count as moving.
    EXPECT_FALSE(std::abs(place.x - 110) < 0.5f && std::abs(place.y - 710) < 0.5f) << "still moving";
    tapNode(dialog.exitButton());
    EXPECT_EQ(effects(), std::vector<std::string>{kTouch});
    step(0.02f);
    EXPECT_NE(screen<SceneBye>(), nullptr);
    EXPECT_TRUE(lk::director::Director::instance().isInTransition()) << "behind a fade";
}
