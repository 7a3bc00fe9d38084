/*
 * Checks the about page: the links that call the host, the small markers on their pictures, the
 * entry and the two ways out. Links are found by their place on the screen, so the coordinates in
 * the tables must follow the page's layout. Taps wait until the entry has ended, and the fixture's
 * hostCalls and effects() then show what each tap did and in which order.
 */
#include "scenes/parents/scene_settings.h"

#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "scenes/parents/scene_khusus_ortu.h"
#include "tests/scenes/parents/scene_settings_probe.h"
#include "tests/scenes/parents_fixture.h"

namespace {
constexpr const char* kTouch = "sfx/touch.ogg";
// Every link button has grown in by then.
constexpr float kOpened = 1.4f;
}  // namespace

class SceneSettingsTest : public ParentsFixture {};

TEST_F(SceneSettingsTest, EachLinkCallsItsHostOperationEveryTimeAndThePageStays) {
    struct Case {
        lk::Vec2 place;
        const char* call;
        bool soundFirst;
    };
    // The first and last links call the host before their touch sound starts, the other three
    // after it.
    const Case cases[] = {
        {{286, 371}, "url https://plus.lukira.example/page", false},
        {{512, 371}, "url https://facebook.lukira.example/page", true},
        {{737, 371}, "url https://twitter.lukira.example/page", true},
        {{273, 171}, "showMail", true},
        {{843, 175}, "url https://www.lukira.example", false},
    };
    SceneSettingsProbe page(show<SceneSettings>());
    step(kOpened);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        auto* button = buttonAt(c.place);
        ASSERT_NE(button, nullptr);
        // Tapping three times shows that a link does not switch itself off after its first use.
        for (int time = 0; time < 3; ++time) {
            hostCalls.clear();
            // Host calls are cleared for each tap but effects keep adding up, so they are counted
            // from here. With 4 before, a link that sounds first reports 5 at the call and the
            // others 4; both end at 5.
            size_t before = effects().size();
            tapNode(button);
            ASSERT_EQ(hostCalls.size(), 1u);
            EXPECT_EQ(hostCalls[0].what, c.call);
            EXPECT_EQ(hostCalls[0].effectsBefore, before + (c.soundFirst ? 1 : 0));
            EXPECT_EQ(effects().size(), before + 1);
            EXPECT_EQ(effects().back(), kTouch);
            step(0.1f);
            EXPECT_EQ(screen<SceneSettings>(), page.screen());
        }
    }
}

TEST_F(SceneSettingsTest, LinkMarkersSitInTheirCorners) {
    show<SceneSettings>();
    struct Case {
        lk::Vec2 place;
        bool hasMarker;
        bool right;
        float beyond;
        int zOrder;
    };
    const Case cases[] = {
        {{286, 371}, true, false, 0, 0},  {{512, 371}, true, false, 0, 0},  {{737, 371}, true, false, 0, 0},
        {{273, 171}, false, false, 0, 0}, {{843, 175}, true, true, 5, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place.x);
        auto* button = dynamic_cast<lk::nodes::MenuItemImage*>(buttonAt(c.place));
        ASSERT_NE(button, nullptr);
        auto* image = button->getNormalImage();
        if (!c.hasMarker) {
            EXPECT_EQ(image->getChildrenCount(), 0u);
            continue;
        }
        ASSERT_EQ(image->getChildrenCount(), 1u);
        auto* marker = image->getChildren()[0].get();
        lk::Size b = button->getContentSize();
        // The bounding box includes the marker's scale of 0.65, so this is its size as drawn.
        lk::Size m = marker->getBoundingBox().size;
        EXPECT_FLOAT_EQ(marker->getScale(), 0.65f);
        // Gives the marker's centre. On the left its edge lies on the button's edge; on the right
        // it stands out by `beyond`: a button 200 wide with a marker 40 wide gives 200 - 20 + 5 =
        // 185.
        float x = c.right ? b.width - m.width / 2 + c.beyond : m.width / 2;
        EXPECT_NEAR(marker->getPositionX(), x, 0.01);
        EXPECT_NEAR(marker->getPositionY(), b.height - m.height / 2 + c.beyond, 0.01);
        EXPECT_EQ(marker->getLocalZOrder(), c.zOrder);
        if (c.right) {
            // With these set, fading or tinting the button also reaches the marker, which is a
            // child of its picture.
            EXPECT_TRUE(button->isCascadeOpacityEnabled() && button->isCascadeColorEnabled());
        }
        EXPECT_EQ(button->getSelectedImage()->getChildrenCount(), 1u) << "the pressed look carries it too";
    }
}

TEST_F(SceneSettingsTest, HeadingEntersFromTheLeftWhileTheButtonsGrowInTurn) {
    SceneSettingsProbe page(show<SceneSettings>());
    // One screen width of 1024 to the left of its rest at 704.
    EXPECT_FLOAT_EQ(page.heading()->getPositionX(), -320);
    EXPECT_EQ(page.websiteButton()->getScale(), 0);
    // Just short of the button's 1.05 s wait, while the heading has already arrived.
    step(1.04f);
    EXPECT_NEAR(page.heading()->getPositionX(), 704, 0.01);
    EXPECT_EQ(page.websiteButton()->getScale(), 0) << "the website button waits 1.05 s";
    step(0.3f);
    EXPECT_NEAR(page.websiteButton()->getScale(), 1.0f, 1e-4);
}

TEST_F(SceneSettingsTest, CloseButtonAndBackKeyReturnToTheParentsMenu) {
    for (bool useKey : {false, true}) {
        SCOPED_TRACE(useKey ? "back key" : "close button");
        show<SceneSettings>();
        step(kOpened);
        sound->clearEvents();
        if (useKey)
            backKey();
        else
            tap(60, 708);
        // This link would both sound and call the host, so the two checks below cover each effect
        // of a tap that should be ignored.
        tapNode(buttonAt({512, 371}));  // a link while closing does nothing
        EXPECT_EQ(effects(), std::vector<std::string>{kTouch});
        EXPECT_TRUE(hostCalls.empty());
        step(0.02f);
        EXPECT_NE(screen<SceneKhususOrtu>(), nullptr);
    }
}
