/*
 * Tests how image names become sprites and buttons. A static mode decides whether a plain name is
 * looked up among the sprite frames, read from the gfx folder or ignored, while a call that asks
 * for a file goes to the file in any mode. Buttons build on the same lookup and derive their
 * pressed and disabled looks from one picture. Because the mode, the root and the frame cache are
 * shared by all callers, the tests add their own frames and put changed values back.
 */
#include "services/tavi_res.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/image/image.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame_cache.h"
#include "engine/nodes/texture.h"
#include "services/tavi_user_data.h"
#include "tests/support/game_fixture.h"

namespace {

class TaviResTest : public GameFixture {
protected:
    void TearDown() override {
        // Mode 1, the lookup among frames, is what the other tests rely on; without this a test
        // that changes the mode would alter those after it.
        TaviRes::mode = 1;
        GameFixture::TearDown();
    }
};

TEST_F(TaviResTest, BasenameKeepsTheFolderBeforeTheLastSeparator) {
    struct Case {
        const char* path;
        const char* folder;
    } cases[] = {
        {"a/b/file.png", "a/b"}, {"file.png", "file.png"}, {"a\\b\\c", "a\\b"},
        {"a/b\\c", "a/b"},       {"a\\b/c", "a\\b"},
    };
    for (const auto& c : cases) EXPECT_EQ(TaviRes::basename(c.path), c.folder) << c.path;
}

TEST_F(TaviResTest, AShortRootIsReloadedFromTheStoreAndALongerOneKept) {
    TaviUserData::SaveStringData("resourcespath", "/stored/root/");
    // Four characters or fewer count as no root and are replaced from the store; five are enough
    // to be kept.
    TaviRes::respath = "abcd";
    EXPECT_EQ(TaviRes::getResourcesPath(), "/stored/root/");
    TaviRes::respath = "abcde";
    EXPECT_EQ(TaviRes::getResourcesPath(), "abcde");
    // The root is static, so it is cleared before other tests look for files.
    TaviRes::respath.clear();
}

TEST_F(TaviResTest, AMissingFileIsReportedAndStillGivesASprite) {
    lk::LogCapture log;
    auto sprite = TaviRes::createSprite("gfx/NoSuchButton.png", true);
    EXPECT_NE(sprite, nullptr);
    EXPECT_TRUE(log.contains("HILANG gfx/NoSuchButton.png"));
    // The default is true, so the result can only come from a false that the missing file caused
    // to be stored.
    EXPECT_FALSE(TaviUserData::LoadBoolData("assetLoaded", true));
}

TEST_F(TaviResTest, ModeDecidesBetweenFramesFilesAndNothing) {
    lk::LogCapture log;
    // In mode 0 a plain name is read as a file, with gfx/ put in front.
    TaviRes::mode = 0;
    TaviRes::createSprite("NoSuchStars.png", false);
    EXPECT_TRUE(log.contains("HILANG gfx/NoSuchStars.png"));
    TaviRes::mode = 2;
    EXPECT_EQ(TaviRes::createSprite("Stars.png", false), nullptr);
    auto sprite = lk::nodes::Sprite::create();
    sprite->setContentSize({7, 7});
    // In mode 2 an existing sprite is left untouched, so it keeps its 7 by 7 size.
    TaviRes::initSprite(sprite.get(), "Stars.png", false);
    EXPECT_EQ(sprite->getContentSize(), lk::Size(7, 7));
    log.clear();
    TaviRes::createSprite("gfx/x.png", true);  // files still resolve in any mode
    EXPECT_TRUE(log.contains("HILANG gfx/x.png"));
}

TEST_F(TaviResTest, FramesAreLookedUpByTheirLastPathComponent) {
    lk::image::Image pixels(64, 32);
    auto texture = lk::nodes::Texture::create(pixels);
    ASSERT_NE(texture, nullptr);
    // The frame is smaller than its 64 by 32 texture, so a size of 40 by 20 shows that the sprite
    // came from the frame.
    auto frame = lk::nodes::SpriteFrame::create(texture, lk::Rect(0, 0, 40, 20));
    lk::nodes::SpriteFrameCache::shared().addSpriteFrame(frame, "Title.png");
    // The folder is dropped before the lookup, so frames of the same name from different folders
    // would collide.
    auto sprite = TaviRes::createSprite("SceneMenu/Title.png", false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), lk::Size(40, 20));
}

TEST_F(TaviResTest, ButtonPositionsFollowTheTable) {
    auto sprite = lk::nodes::Sprite::create();
    sprite->setContentSize({100, 50});
    // The offsets suit a picture shrunk to 90 per cent. A 100 by 50 sprite leaves 10 by 5 free, so
    // code 0 centres it at (5, 2.5), and codes 1 to 8 go round the sides and corners of that
    // margin.
    struct Case {
        int code;
        float x, y;
    } cases[] = {{0, 5, 2.5f}, {1, 5, 5}, {2, 10, 5},   {3, 10, 2.5f}, {4, 10, 0},
                 {5, 5, 0},    {6, 0, 0}, {7, 0, 2.5f}, {8, 0, 5}};
    for (const auto& c : cases) {
        lk::Vec2 p = TaviRes::getButtonPosition(sprite.get(), c.code);
        EXPECT_NEAR(p.x, c.x, 1e-3f) << c.code;
        EXPECT_NEAR(p.y, c.y, 1e-3f) << c.code;
    }
}

}  // namespace

namespace {

class TaviResButtons : public GameFixture {};

TEST_F(TaviResButtons, PressedImageIsGreyShrunkAndCentred) {
    lk::image::Image pixels(100, 50, lk::Color4B(255, 0, 0, 255));
    auto frame = lk::nodes::SpriteFrame::create(lk::nodes::Texture::create(pixels), lk::Rect(0, 0, 100, 50));
    lk::nodes::SpriteFrameCache::shared().addSpriteFrame(frame, "ButtonPlay1.png");
    int calls = 0;
    // The trailing zeros are position codes, and 0 means centred.
    auto button = TaviRes::createButton(
        "SceneMenu/ButtonPlay1.png", [&](lk::scene::Node*) { ++calls; }, 0, 0);
    ASSERT_NE(button, nullptr);
    auto* pressed = button->getSelectedImage();
    // Shrunk to 0.9 the picture is 90 by 45, which leaves 5 on the left and 2.5 below.
    EXPECT_NEAR(pressed->getBoundingBox().minX(), 5.0f, 1e-3f);
    EXPECT_NEAR(pressed->getBoundingBox().minY(), 2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(pressed->getScale(), 0.9f);
    EXPECT_EQ(pressed->getColor(), lk::Color3B(166, 166, 166));
    EXPECT_EQ(button->getDisabledImage()->getColor(), lk::Color3B(166, 166, 166));
    EXPECT_EQ(button->getNormalImage()->getColor(), lk::Color3B::white());
    button->activate();
    EXPECT_EQ(calls, 1);

    // Inverted states: the normal picture takes the pressed look.
    auto inverted = TaviRes::createButton("ButtonPlay1.png", "ButtonPlay1.png", nullptr, 0, 0, true);
    EXPECT_FLOAT_EQ(inverted->getNormalImage()->getScale(), 0.9f);
    EXPECT_EQ(inverted->getSelectedImage()->getColor(), lk::Color3B::white());

    // initButton keeps the disabled picture's colours.
    TaviRes::initButton(button.get(), "ButtonPlay1.png", nullptr, 0, 0);
    EXPECT_EQ(button->getDisabledImage()->getColor(), lk::Color3B::white());
    EXPECT_EQ(button->getSelectedImage()->getColor(), lk::Color3B(166, 166, 166));
}

TEST_F(TaviResButtons, ASheetIsLoadedOnceAndUnloadedOnlyWhenLoaded) {
    // This test needs the real sprite sheet, so it is skipped where the resources have not been
    // built.
    if (resourceFolder().empty()) GTEST_SKIP() << "resources not built";
    auto& frames = lk::nodes::SpriteFrameCache::shared();
    TaviRes::unloadTexturePack("SceneMenu");  // never loaded: nothing happens
    TaviRes::loadTexturePack("SceneMenu");
    size_t loaded = frames.size();
    EXPECT_GT(loaded, 0u);
    TaviRes::loadTexturePack("SceneMenu");
    // The second load adds no frames.
    EXPECT_EQ(frames.size(), loaded);
    EXPECT_NE(TaviRes::createSprite("SceneMenu/Title.png", false), nullptr);
    TaviRes::unloadTexturePack("SceneMenu");
    // One unload undoes both loads, since uses are not counted. The zero also relies on the shared
    // cache holding no frames from other tests.
    EXPECT_EQ(frames.size(), 0u);
}

}  // namespace
