/*
 * Drives the desktop message box as a host would: messages are queued with show or showNotice, and
 * showPending, called between director steps, puts them on the running scene. The card tests check
 * that a card takes the tap that closes it, times out, makes way for the next one and leaves with
 * its scene. The notice test checks the opposite manners: touches pass through and the notice
 * follows a scene change. The director and the texture cache are shared by the whole process, so
 * whatever a test changes there has to be put back.
 */
#include "desktop/card_message_box.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/director/director.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_codec.h"
#include "engine/input/event_touch_listener.h"
#include "engine/nodes/texture_cache.h"
#include "engine/scene/scene.h"

using lk::desktop::CardMessageBox;
using lk::desktop::wrapText;

namespace {

class CardBox : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        director().setFrameSize(1024, 768);
        screen = lk::scene::Scene::create();
        director().runWithScene(screen.get());
        // What the screen under the card hears.
        auto listener = lk::input::EventTouchListener::create();
        // Returning true claims the touch, so the count rises only for touches that nothing above
        // the screen has swallowed.
        listener->onTouchBegan = [this](const lk::input::Touch&) {
            ++screenTouches;
            return true;
        };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener.get(), screen.get());
    }
    void TearDown() override { director().reset(); }

    static lk::director::Director& director() { return lk::director::Director::instance(); }
    // Steps at 60 frames a second, cutting off any fraction: 0.05 s gives 3 steps. Calling
    // showPending after each step lets a queued card appear within the same run of frames.
    void frames(float seconds) {
        for (int k = 0; k < static_cast<int>(seconds * 60); ++k) {
            director().step(1.0f / 60);
            box.showPending();
        }
    }
    void tap() {
        director().handleTouchesBegan({0}, {{512, 384}});
        director().handleTouchesEnded({0}, {{512, 384}});
        frames(0.05f);
    }

    lk::RefPtr<lk::scene::Scene> screen;
    // Destroyed only after TearDown has reset the director, so the box outlives the running scene.
    CardMessageBox box;
    int screenTouches = 0;
};

TEST_F(CardBox, ACardShowsOverTheScreenTakesTheTapAndGoes) {
    box.show("Screenshot Captured", "Foto sudah disimpan di galeri.");
    EXPECT_EQ(box.card(), nullptr) << "shown by the host between frames";
    box.showPending();
    ASSERT_NE(box.card(), nullptr);
    EXPECT_EQ(box.card()->getParent(), screen.get());
    frames(0.5f);
    tap();
    EXPECT_EQ(box.card(), nullptr);
    EXPECT_EQ(screenTouches, 0) << "the tap that closes the card does not reach the screen";
    // The second tap proves that the screen's listener works; without it the zero above could also
    // mean that no touch was ever delivered.
    tap();
    EXPECT_EQ(screenTouches, 1);
}

TEST_F(CardBox, ACardShowsItsPanelOnceDecodedOffTheFrameWaitingAtMostSoManyFrames) {
    const std::filesystem::path panel =
        std::filesystem::temp_directory_path() / ("lk_card_panel_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(lk::image::writeFileAtomically(
        panel.string(), lk::image::encodePng(lk::image::Image(400, 280, lk::Color4B(255, 244, 220, 255)))));
    auto& textures = lk::nodes::TextureCache::shared();
    textures.setPathResolver(
        [&panel](const std::string& path) { return path == CardMessageBox::kPanel ? panel.string() : path; });
    box.show("Screenshot Captured", "Foto sudah disimpan di galeri.");
    int waited = 0;
    // Makes at most kPanelWaitFrames + 1 calls, so a card still missing afterwards has waited too
    // long. The count includes the call that shows the card: one shown at the first call leaves 1.
    for (; waited <= CardMessageBox::kPanelWaitFrames && !box.card(); ++waited) box.showPending();
    ASSERT_NE(box.card(), nullptr);
    EXPECT_LE(waited, CardMessageBox::kPanelWaitFrames + 1);
    ASSERT_FALSE(box.card()->getChildren().empty());
    EXPECT_EQ(box.card()->getChildren().front()->getContentSize(), lk::Size(400, 280)) << "the panel picture";
    // The resolver refers to the local path, so it must be gone before this test returns, and the
    // emptied cache keeps the picture from later tests.
    textures.setPathResolver(nullptr);
    textures.removeAllTextures();
    std::filesystem::remove(panel);
}

TEST_F(CardBox, ACardGoesByItselfAndTheNextOneFollows) {
    box.show("first", "one");
    box.show("second", "two");
    box.showPending();
    // Holding a reference lets the parent be read after the card has gone, and keeps a new card
    // from reusing its address, which would spoil the comparison below.
    lk::RefPtr<lk::scene::Node> first(box.card());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(box.pendingCount(), 1u);
    frames(CardMessageBox::kCardSeconds - 0.5f);
    EXPECT_EQ(box.card(), first.get()) << "still up before its time";
    frames(1.0f);
    EXPECT_EQ(first->getParent(), nullptr);
    ASSERT_NE(box.card(), nullptr);
    EXPECT_NE(box.card(), first.get());
    EXPECT_EQ(box.pendingCount(), 0u);
}

TEST_F(CardBox, ACardLeavesWithItsScreen) {
    box.show("title", "message");
    box.showPending();
    ASSERT_NE(box.card(), nullptr);
    director().replaceScene(lk::scene::Scene::create().get());
    frames(0.1f);
    EXPECT_EQ(box.card(), nullptr);
}

TEST_F(CardBox, ANoticeLetsTouchesThroughAndFades) {
    int asked = 0;
    box.showNotice([&asked] {
        ++asked;
        return std::string("Folder data tidak bisa ditulis");
    });
    box.showPending();
    ASSERT_NE(box.notice(), nullptr);
    EXPECT_EQ(asked, 1);
    tap();
    EXPECT_EQ(screenTouches, 1);
    lk::RefPtr<lk::scene::Scene> next = lk::scene::Scene::create();
    director().replaceScene(next.get());
    frames(1.0f);
    ASSERT_NE(box.notice(), nullptr);
    EXPECT_EQ(box.notice()->getParent(), next.get()) << "the notice moves onto the next screen";
    // Together with the second already run, this passes the notice's full time even when counted
    // from the scene change.
    frames(CardMessageBox::kNoticeSeconds);
    EXPECT_EQ(box.notice(), nullptr);
    EXPECT_EQ(asked, 1) << "shown once";
}

TEST(CardText, LongTextsAreWrappedAtWords) {
    struct Case {
        const char *text, *wrapped;
    } cases[] = {
        {"short", "short"},
        {"Could not connect to server.\nCheck your internet connection",
         "Could not connect to\nserver.\nCheck your internet\nconnection"},
        {"averyveryverylongword fits", "averyveryverylongword\nfits"},
        {"", ""},
    };
    // The width of 20 is inclusive: "Could not connect to" has exactly 20 characters and stays on
    // one line. A 21-letter word is kept whole, and a line break in the text starts a new count.
    for (const Case& c : cases) EXPECT_EQ(wrapText(c.text, 20), c.wrapped) << c.text;
}

}  // namespace
