// The picture chooser: paging and its hidden arrows, which picture a touch
// opens, the page kept across a visit, and the work thumbnails (none, a
// readable work file, a broken one).
#include "scenes/colouring/scene_pilih_gambar.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/image/image.h"
#include "engine/image/png_codec.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/texture_cache.h"
#include "engine/storage/file_utils.h"
#include "scenes/custom_var.h"
#include "services/global_var.h"
#include "tests/scenes/colouring/scene_pilih_gambar_probe.h"
#include "tests/support/game_fixture.h"

namespace {

// Touch points on the standard 1024 unit layout: the arrow to the next page, then the first two
// cards of a page. They do not follow a shifted layout, so the narrow screen test taps the arrow
// 32 units further left.
const lk::Vec2 kNext(745, 57);
const lk::Vec2 kSlot0(284, 441);
const lk::Vec2 kSlot1(571, 457);

class ScenePilihGambarTest : public GameFixture {
protected:
    // The chooser takes its page and curtain state from these statics, and they outlive a test.
    // Page 1 is the start that the page numbers and picture tags below count from.
    void SetUp() override {
        GameFixture::SetUp();
        CustomVar::lastPage = 1;
        CustomVar::doTransition = 0;
        CustomVar::selected = 0;
    }
    // Page and curtain are put back before the base fixture closes down, so a test that ended on a
    // later page does not leak into the next one.
    void TearDown() override {
        CustomVar::lastPage = 1;
        CustomVar::doTransition = 0;
        GameFixture::TearDown();
    }
    // Runs a new chooser on a reset director and wraps it in a probe. The CustomVar values are
    // left alone, so a second call within a test acts as a return visit. The cast gives null when
    // another layer is running, which is why tests check screen() first.
    ScenePilihGambarProbe open() {
        lk::director::Director::instance().reset();
        lk::director::Director::instance().runWithScene(ScenePilihGambar::scene().get());
        ScenePilihGambarProbe chooser(dynamic_cast<ScenePilihGambar*>(runningLayer()));
        step(0.6f);  // the first page has shown
        return chooser;
    }
    void tapAt(lk::Vec2 point) { tap(point.x, point.y); }
};

TEST_F(ScenePilihGambarTest, TwoQuickTapsTurnOnePageAndTheEndPagesHideTheirArrow) {
    ScenePilihGambarProbe chooser = open();
    ASSERT_NE(chooser.screen(), nullptr);
    EXPECT_FALSE(chooser.buttonPrevious()->isVisible());
    EXPECT_TRUE(chooser.buttonNext()->isVisible());
    tapAt(kNext);
    step(0.3f);
    tapAt(kNext);
    // The second tap came 0.3 s after the first, while the page was still turning. By 0.65 s just
    // one turn may have happened: page 2, not 3.
    step(0.35f);
    EXPECT_EQ(chooser.page(), 2);
    // Tags number the pictures from 0 across the pages, six to a page. Slot 0 of page 2 is (2 - 1)
    // * 6 + 0 = 6, and slot 5 of page 5 is 4 * 6 + 5 = 29.
    EXPECT_EQ(chooser.frame(0)->getTag(), 6);
    EXPECT_TRUE(chooser.buttonPrevious()->isVisible());
    // Each tap now waits 0.65 s, long enough for a turn to finish, so none is swallowed: 2 + 3 =
    // 5, the last page.
    for (int turn = 0; turn < 3; ++turn) {
        tapAt(kNext);
        step(0.65f);
    }
    EXPECT_EQ(chooser.page(), 5);
    EXPECT_FALSE(chooser.buttonNext()->isVisible());
    EXPECT_EQ(chooser.frame(5)->getTag(), 29);
    // Called directly because the arrow is hidden here: the callback has to hold the limit by
    // itself.
    chooser.screen()->ButtonNextCallback(nullptr);  // refused on the last page
    EXPECT_EQ(chooser.page(), 5);
    tapAt({461, 57});
    step(0.65f);
    EXPECT_EQ(chooser.page(), 4);
    EXPECT_TRUE(chooser.buttonNext()->isVisible());
}

// A 5:4 screen shows 960 of the 1024 units: every card and both arrows are
// whole inside it, and the moved arrow still turns the page.
TEST_F(ScenePilihGambarTest, NarrowScreenKeepsEveryCardAndArrowInside) {
    // 960 / 768 is 5:4, and half of the 64 missing units gives the offset (960 - 1024) / 2 = -32.
    // Both must be set before open(), which builds the nodes at their places.
    GlobalVar::winSize = {960, 768};
    GlobalVar::relativeSize = {-32, 0};
    ScenePilihGambarProbe chooser = open();
    ASSERT_NE(chooser.screen(), nullptr);
    // The shift depends on the column: the right one moves in by the whole 64 units, the middle
    // one by 32, as the next arrow does.
    EXPECT_EQ(chooser.frame(2)->getPosition(), lk::Vec2(856 - 64, 475));
    EXPECT_EQ(chooser.frame(4)->getPosition(), lk::Vec2(607 - 32, 188));
    EXPECT_EQ(chooser.buttonNext()->getPosition(), lk::Vec2(745 - 32, 57));
    step(1.0f);
    for (int k = 0; k < ScenePilihGambar::kSlots; ++k) {
        lk::Rect box = chooser.frame(k)->getBoundingBox();
        EXPECT_GE(box.minX(), 0) << k;
        EXPECT_LE(box.maxX(), 960) << k;
        // Slots run in rows of three. Slots 2 and 5 end a row and have no neighbour to the right;
        // for slot 5, k + 1 would also leave the array.
        if (k % 3 != 2) {
            EXPECT_LT(box.maxX(), chooser.frame(k + 1)->getBoundingBox().minX())
                << "cards " << k << " overlap";
        }
    }
    EXPECT_LE(chooser.buttonNext()->getBoundingBox().maxX(), 960);
    // Dot 4 belongs to the fifth and last page, so it is the one nearest to the arrow.
    EXPECT_LT(chooser.dot(4)->getBoundingBox().maxX(), chooser.buttonNext()->getBoundingBox().minX());
    tapAt({745 - 32, 57});
    step(0.65f);
    EXPECT_EQ(chooser.page(), 2);
}

// Both cases press on slot 0 and lift elsewhere, so a chooser that remembered where the touch
// began would open picture 0 and fail.
TEST_F(ScenePilihGambarTest, TouchOpensThePictureUnderTheFingerAtItsEnd) {
    struct Case {
        const char* name;
        lk::Vec2 end;
        int opened;  // -1: nothing
    };
    const Case cases[] = {
        {"moved onto another picture", kSlot1, 1},
        {"ended outside every picture", {90, 600}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenePilihGambarProbe chooser = open();
        // Drops the sounds made while opening, so that the check for silence below sees just this
        // touch.
        sound->clearEvents();
        touchDown(kSlot0.x, kSlot0.y);
        EXPECT_FLOAT_EQ(chooser.frame(0)->getScale(), 0.85f);
        // The thumbnail rests at 0.25 and shrinks with its frame: 0.25 * 0.85 = 0.2125.
        EXPECT_FLOAT_EQ(chooser.thumbnail(0)->getScale(), 0.2125f);
        EXPECT_EQ(chooser.frame(0)->getColor(), lk::Color3B(200, 200, 200));
        touchMove(c.end.x, c.end.y);
        // Sliding off the card already releases it, before the finger lifts.
        EXPECT_FLOAT_EQ(chooser.frame(0)->getScale(), 1.0f);
        touchUp(c.end.x, c.end.y);
        if (c.opened < 0) {
            EXPECT_EQ(chooser.route(), 0);
            EXPECT_FALSE(chooser.freeze());
            // The case before this one leaves the value at 1. The new chooser sets it back to 0 as
            // it opens, so a 1 here would come from this touch.
            EXPECT_EQ(CustomVar::doTransition, 0);
            for (int k = 0; k < ScenePilihGambar::kSlots; ++k) {
                EXPECT_FLOAT_EQ(chooser.frame(k)->getScale(), 1.0f);
                EXPECT_EQ(chooser.frame(k)->getColor(), lk::Color3B(255, 255, 255));
            }
            // An opening replaces the scene within 0.55 s, so 0.6 s is enough for a wrongly
            // started one to show itself.
            step(0.6f);
            EXPECT_FALSE(lk::director::Director::instance().hasPendingReplacement());
            EXPECT_TRUE(played(lk::sound::SoundEvent::Kind::PlayEffect).empty());
        } else {
            EXPECT_EQ(CustomVar::selected, c.opened);
            EXPECT_EQ(chooser.route(), ScenePilihGambar::kRouteCanvas);
            EXPECT_EQ(CustomVar::doTransition, 1);
            // Brackets the delay after the lift: still the chooser at 0.45 s, replaced by 0.55 s.
            step(0.45f);
            EXPECT_FALSE(lk::director::Director::instance().hasPendingReplacement());
            step(0.1f);
            EXPECT_EQ(dynamic_cast<ScenePilihGambar*>(runningLayer()), nullptr);  // replaced without a fade
            EXPECT_FALSE(lk::director::Director::instance().isInTransition());
        }
    }
}

// The first lift decides. The second comes while the closing is under way and must not change the
// selection, play a second sound or start a second closing action.
TEST_F(ScenePilihGambarTest, TwoFingersOnTwoPicturesOpenOnlyTheFirstLiftedOnce) {
    ScenePilihGambarProbe chooser = open();
    const int first = chooser.frame(0)->getTag();
    sound->clearEvents();
    touchDown(kSlot0.x, kSlot0.y, 1);
    touchDown(kSlot1.x, kSlot1.y, 2);
    touchUp(kSlot0.x, kSlot0.y, 1);
    touchUp(kSlot1.x, kSlot1.y, 2);
    EXPECT_EQ(CustomVar::selected, first);
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect), std::vector<std::string>{"sfx/touch.ogg"});
    EXPECT_EQ(chooser.screen()->getNumberOfRunningActions(), 1u);  // one closing on its way
}

TEST_F(ScenePilihGambarTest, ACancelledTouchOpensNothingAndLeavesThePictureUnpressed) {
    ScenePilihGambarProbe chooser = open();
    sound->clearEvents();
    touchDown(kSlot0.x, kSlot0.y);
    lk::director::Director::instance().handleTouchesCancelled({0});
    // The press has to be cleared as well as the looks, or the tap on slot 1 further down could be
    // taken for a second finger.
    EXPECT_FALSE(chooser.pressed());
    EXPECT_FLOAT_EQ(chooser.frame(0)->getScale(), 1.0f);
    EXPECT_EQ(chooser.route(), 0);
    EXPECT_TRUE(played(lk::sound::SoundEvent::Kind::PlayEffect).empty());
    tapAt(kSlot1);  // the next touch opens as usual
    EXPECT_EQ(chooser.route(), ScenePilihGambar::kRouteCanvas);
}

TEST_F(ScenePilihGambarTest, PageIsKeptAcrossAVisitToTheCanvas) {
    ScenePilihGambarProbe chooser = open();
    tapAt(kNext);
    step(0.65f);
    tapAt(kSlot1);
    // Slot 1 of page 2 is picture (2 - 1) * 6 + 1 = 7.
    EXPECT_EQ(CustomVar::selected, 7);
    step(0.6f);
    EXPECT_EQ(CustomVar::lastPage, 2);
    chooser = open();  // as the canvas's closing would, curtain still closed
    ASSERT_NE(chooser.screen(), nullptr);
    EXPECT_EQ(chooser.page(), 2);
    EXPECT_EQ(chooser.frame(1)->getTag(), 7);
    EXPECT_EQ(CustomVar::doTransition, 0);  // the curtain was opened
}

TEST_F(ScenePilihGambarTest, WorkThumbnailShowsReadableWorkAndNeverABrokenFile) {
    enum class Work { None, Readable, Broken };
    struct Case {
        const char* name;
        Work work;
        uint8_t opacity;
    };
    const Case cases[] = {{"no work file", Work::None, 0},
                          {"readable work", Work::Readable, 255},
                          {"broken work file", Work::Broken, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = ScenePilihGambar::workFilePath(0);
        // Each case starts without a file, so neither an earlier case nor an earlier run can
        // supply the thumbnail.
        lk::storage::FileUtils::instance().remove(path);
        if (c.work == Work::Readable) {
            lk::image::Image picture(40, 30);
            std::fill(picture.bytes().begin(), picture.bytes().end(), 200);
            ASSERT_TRUE(lk::storage::FileUtils::instance().writeBytes(path, lk::image::encodePng(picture)));
        } else if (c.work == Work::Broken) {
            std::ofstream(path) << "not a picture";
        }
        // Has to exist before open(), since the work file is read while the chooser is being built
        // and shown.
        lk::LogCapture log;
        ScenePilihGambarProbe chooser = open();
        ASSERT_NE(chooser.screen(), nullptr);
        // The thumbnail node exists in all three cases; without a readable work it is merely
        // transparent.
        EXPECT_EQ(chooser.thumbnail(0)->getOpacity(), c.opacity);
        EXPECT_FLOAT_EQ(chooser.thumbnail(0)->getScale(), 0.25f);
        EXPECT_FLOAT_EQ(chooser.frame(0)->getScale(), 1.0f);
        if (c.work == Work::Readable) {
            // The 40 pixel width shows that the texture came from the work file.
            EXPECT_FLOAT_EQ(chooser.thumbnail(0)->getContentSize().width, 40);
        }
        // A missing file is normal and stays silent; just the unreadable one is logged.
        EXPECT_EQ(log.contains("cannot be read"), c.work == Work::Broken);
    }
}

// Works are decoded ahead of a page turn: the page shows the file as it is
// when the page is shown, also after it was rewritten since its last view.
TEST_F(ScenePilihGambarTest, APageTurnShowsTheWorkFileAsItIsNow) {
    // Writes the work of picture 6, slot 0 of page 2. The width serves as the mark that tells one
    // version of the file from another.
    auto writeWork = [](int width) {
        lk::image::Image picture(width, 30);
        std::fill(picture.bytes().begin(), picture.bytes().end(), 200);
        return lk::storage::FileUtils::instance().writeBytes(ScenePilihGambar::workFilePath(6),
                                                             lk::image::encodePng(picture));
    };
    // The file exists before the chooser opens, so page 2 can be decoded ahead from this early
    // version.
    ASSERT_TRUE(writeWork(40));
    ScenePilihGambarProbe chooser = open();
    ASSERT_NE(chooser.screen(), nullptr);
    const lk::Vec2 kPrevious(461, 57);
    // The first round rewrites the file before page 2 was ever shown. The second changes the width
    // to 24 after the page was shown with 40, so a stale texture would still report 40.
    for (int width : {40, 24}) {
        SCOPED_TRACE(width);
        ASSERT_TRUE(writeWork(width));
        tapAt(kNext);
        step(0.7f);
        ASSERT_EQ(chooser.page(), 2);
        EXPECT_EQ(chooser.thumbnail(0)->getOpacity(), 255);
        EXPECT_FLOAT_EQ(chooser.thumbnail(0)->getContentSize().width, static_cast<float>(width));
        tapAt(kPrevious);
        step(0.7f);
        ASSERT_EQ(chooser.page(), 1);
    }
    // Removed so that later tests find picture 6 without a work.
    lk::storage::FileUtils::instance().remove(ScenePilihGambar::workFilePath(6));
}

TEST_F(ScenePilihGambarTest, ARevisitedPageShowsItsUnchangedWorksWithoutReadingThemAgain) {
    lk::image::Image picture(32, 30);
    std::fill(picture.bytes().begin(), picture.bytes().end(), 120);
    ASSERT_TRUE(lk::storage::FileUtils::instance().writeBytes(ScenePilihGambar::workFilePath(7),
                                                              lk::image::encodePng(picture)));
    ScenePilihGambarProbe chooser = open();
    ASSERT_NE(chooser.screen(), nullptr);
    tapAt(kNext);
    step(0.7f);
    // Picture 7 sits in slot 1 of page 2. Its texture is remembered by address, to be compared
    // after leaving the page and coming back.
    lk::nodes::Texture* shown = chooser.thumbnail(1)->getTexture();
    ASSERT_NE(shown, nullptr);
    tapAt(lk::Vec2(461, 57));
    step(0.7f);
    tapAt(kNext);
    step(0.7f);
    EXPECT_EQ(chooser.thumbnail(1)->getTexture(), shown);
    // No image decoded ahead may be left waiting: the unchanged work needed no second decoding.
    EXPECT_EQ(lk::nodes::TextureCache::shared().prefetchedCount(), 0u);
    lk::storage::FileUtils::instance().remove(ScenePilihGambar::workFilePath(7));
}

}  // namespace
