// The title screen: the opening's freeze, the title's tap animation, the
// more-apps icon's press and the icon pictures' cycle.
#include "scenes/start/scene_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/director/director.h"
#include "engine/net/http_client.h"
#include "engine/net/recording_http_client.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame_cache.h"
#include "tests/scenes/start/scene_menu_probe.h"
#include "tests/support/game_fixture.h"

namespace {

using Kind = lk::sound::SoundEvent::Kind;

// Each test starts on a freshly opened title screen, so the times in the steps count from the
// moment it appears.
class SceneMenuTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        openMenu();
    }
    // SetUp calls this once, and a table test calls it again for each row, because a release on
    // the icon closes the screen and the next row needs an unfrozen one.
    void openMenu() {
        lk::director::Director::instance().reset();
        // Events are cleared before the scene runs, not after: the greeting sounds during the
        // opening, and the title test counts it.
        sound->clearEvents();
        lk::director::Director::instance().runWithScene(SceneMenu::scene().get());
        // The probe is renewed at each opening, since the old one refers to the screen before the
        // reset. The cast gives null when another kind of layer is running, which the assertion
        // below turns into a failure.
        menu = SceneMenuProbe(dynamic_cast<SceneMenu*>(runningLayer()));
        ASSERT_NE(menu.screen(), nullptr);
    }
    // Counts the effects whose path contains the name, so callers may leave out the file ending.
    int plays(const std::string& name) const {
        auto paths = played(Kind::PlayEffect);
        return static_cast<int>(std::count_if(paths.begin(), paths.end(), [&](const std::string& path) {
            return path.find(name) != std::string::npos;
        }));
    }
    SceneMenuProbe menu;
};

// The presses fall on both sides of 0.4 s, at 0.35 s and 0.45 s. The early one is dropped, not
// kept for later: it leaves no route, no sound and no queued scene, and the total after the second
// press is one sound.
TEST_F(SceneMenuTest, BackKeyDoesNothingInTheFirstFourTenthsThenOpensTheExitDialog) {
    step(0.35f);
    backKey();
    EXPECT_EQ(menu.route(), 0);
    EXPECT_EQ(plays("sfx/touch"), 0);
    EXPECT_FALSE(lk::director::Director::instance().hasPendingReplacement());
    step(0.1f);
    backKey();
    EXPECT_EQ(menu.route(), SceneMenu::kRouteExit);
    EXPECT_TRUE(menu.freeze());
    EXPECT_EQ(plays("sfx/touch"), 1);
    EXPECT_TRUE(lk::director::Director::instance().hasPendingReplacement());
}

// The greeting already runs the animation, so the title is busy from the opening. Taps at 1.0 s
// and 3.2 s are ignored and do not lengthen it: by 3.4 s it is free, and the next tap plays the
// second sound.
TEST_F(SceneMenuTest, TitleTapDoesNotRestartItsAnimationUntilItEnds) {
    EXPECT_EQ(plays("sfx/title"), 1);  // the greeting
    step(1.0f);
    tap(692, 570);
    step(2.2f);  // 3.2 s: still busy
    tap(692, 570);
    EXPECT_EQ(plays("sfx/title"), 1);
    EXPECT_TRUE(menu.titleBusy());
    step(0.2f);  // 3.4 s
    EXPECT_FALSE(menu.titleBusy());
    tap(692, 570);
    EXPECT_EQ(plays("sfx/title"), 2);
}

// The pressed look, 0.85 scale and grey 200, belongs to a finger that is on the icon: it goes when
// the finger slides off and returns when it slides back. The place of the release decides whether
// the page opens.
TEST_F(SceneMenuTest, MoreAppsIconFollowsTheFingerAndOpensOnlyWhenReleasedOnIt) {
    struct Case {
        const char* name;
        lk::Vec2 release;
        int route;
    };
    const Case cases[] = {{"released on the icon", {70, 691}, SceneMenu::kRouteMoreApps},
                          {"released off the icon", {500, 420}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openMenu();
        step(0.5f);
        touchDown(70, 691);
        EXPECT_FLOAT_EQ(menu.moreApps()->getScale(), 0.85f);
        EXPECT_EQ(menu.moreApps()->getColor(), lk::Color3B(200, 200, 200));
        // The picture is a separate node, so its displayed colour is checked too: the icon's tint
        // must reach it.
        EXPECT_EQ(menu.moreAppsPicture()->getDisplayedColor(), lk::Color3B(200, 200, 200));
        touchMove(500, 420);
        EXPECT_FLOAT_EQ(menu.moreApps()->getScale(), 1.0f);
        EXPECT_EQ(menu.moreApps()->getColor(), lk::Color3B(255, 255, 255));
        touchMove(72, 690);
        EXPECT_FLOAT_EQ(menu.moreApps()->getScale(), 0.85f);
        // A release x of 70 marks the row that lets go on the icon. Its finger already rests at
        // (72, 690), so no move is needed; the other row slides away first.
        if (c.release.x != 70) touchMove(c.release.x, c.release.y);
        touchUp(c.release.x, c.release.y);
        EXPECT_EQ(menu.route(), c.route);
        EXPECT_FLOAT_EQ(menu.moreApps()->getScale(), 1.0f);
        EXPECT_FALSE(menu.moreAppsPressed());
        // Route, queued scene and tap sound must agree: the row that opens the page has all three,
        // the other none.
        EXPECT_EQ(lk::director::Director::instance().hasPendingReplacement(), c.route != 0);
        EXPECT_EQ(plays("sfx/touch"), c.route != 0 ? 1 : 0);
    }
}

// No step runs between the touch, the back key and the release, so they share a frame. The back
// key comes first and fixes the route; the later release may not replace it or add a sound, yet it
// still has to clear the pressed state.
TEST_F(SceneMenuTest, ABackKeyAndAReleaseOnTheIconInOneFrameCloseTheScreenOnce) {
    step(0.5f);
    touchDown(70, 691);
    backKey();
    touchUp(70, 691);
    EXPECT_EQ(menu.route(), SceneMenu::kRouteExit);
    EXPECT_EQ(plays("sfx/touch"), 1);
    EXPECT_FALSE(menu.moreAppsPressed());
}

// A cancel restores the icon's look as a release would, but must not count as a release, although
// the finger never left the icon.
TEST_F(SceneMenuTest, ACancelledTouchOnTheIconOpensNothing) {
    step(0.5f);
    touchDown(70, 691);
    lk::director::Director::instance().handleTouchesCancelled({0});
    EXPECT_FALSE(menu.moreAppsPressed());
    EXPECT_FLOAT_EQ(menu.moreApps()->getScale(), 1.0f);
    EXPECT_EQ(menu.route(), 0);
    EXPECT_EQ(plays("sfx/touch"), 0);
}

TEST_F(SceneMenuTest, IconPicturesCycleAtOneSecondSteps) {
    auto& frames = lk::nodes::SpriteFrameCache::shared();
    // Pictures may share one texture and differ just in their place on it, so the texture and the
    // rectangle's origin are both compared.
    auto shows = [&](int index) {
        auto* frame = frames.getSpriteFrameByName("Icon" + std::to_string(index) + ".png");
        if (!frame) return false;
        auto sprite = lk::nodes::Sprite::createWithSpriteFrame(frame);
        return menu.moreAppsPicture()->getTexture() == sprite->getTexture() &&
               menu.moreAppsPicture()->getTextureRect().origin == sprite->getTextureRect().origin;
    };
    // Without the picture sheet there is nothing to compare with, so the test then checks the
    // index alone.
    const bool sheetLoaded = frames.getSpriteFrameByName("Icon0.png") != nullptr;
    const int expected[] = {0, 1, 2, 0, 1};
    // Samples fall just before each change, at 0.98 s, 1.98 s and so on, so small timing errors
    // cannot land on the wrong picture. At 3.98 s the index is 0 again: three pictures, then the
    // cycle restarts.
    step(0.98f);
    for (int second = 0; second < 5; ++second) {
        SCOPED_TRACE(second);
        EXPECT_EQ(menu.iconIndex(), expected[second]);
        if (sheetLoaded) {
            EXPECT_TRUE(shows(expected[second]));
        }
        step(1.0f);
    }
}

TEST_F(SceneMenuTest, PlayButtonLeavesForTheChooserBehindAFade) {
    step(0.5f);
    tap(763, 285);
    EXPECT_EQ(menu.route(), SceneMenu::kRouteChooser);
    EXPECT_EQ(plays("sfx/touch"), 1);
    tap(763, 285);  // frozen now: one closing, one sound
    EXPECT_EQ(plays("sfx/touch"), 1);
    // The tap queues the replacement; a short step lets the fade begin.
    step(0.05f);
    EXPECT_TRUE(lk::director::Director::instance().isInTransition());
}

}  // namespace
