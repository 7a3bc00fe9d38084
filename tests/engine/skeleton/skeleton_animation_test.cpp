/*
 * Drives skeleton nodes through the shared director and compares what they queue for drawing. A
 * test makes a node from loaded data or from a skeleton file and an atlas file, puts it in the
 * running scene and names an animation. Stepping the director then advances the pose, and visiting
 * the node yields vertices and commands to inspect. Since the director is one shared instance, it
 * is reset both before and after each test. A node whose files fail to load is still a usable
 * object: it refuses animations and draws no vertices.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/image/png_codec.h"
#include "engine/nodes/texture_cache.h"
#include "engine/scene/scene.h"
#include "tests/engine/skeleton/skeleton_fixture.h"
#include "tests/engine/storage/temp_dir.h"

namespace lk::skeleton {
namespace {

// The folder comes from a build macro rather than a relative path, so the tests don't depend on
// the directory they are started from.
const std::string kFolder = std::string(LK_SOURCE_DIR) + "/assets/spine/";

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before the new scene starts, so nothing left in the director by an earlier
        // test is stepped along with this one.
        director::Director::instance().reset();
        scene_ = scene::Scene::create();
        director::Director::instance().runWithScene(scene_.get());
    }
    void TearDown() override { director::Director::instance().reset(); }

    // Steps the director in frames of 1/60 s.
    void stepSeconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.25 s gives 15.5, cut to 15
        // steps, and 0.1 s gives 6.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
            director::Director::instance().step(1 / 60.0f);
    }
    // Visits the node directly with the identity transform, so the queue holds only this node's
    // output and its own position is what places the vertices.
    render::RenderQueue drawn(SkeletonAnimation* node) {
        render::RenderQueue queue;
        node->visit(queue, AffineTransform::identity(), 0);
        return queue;
    }

    RefPtr<scene::Scene> scene_;
    // The handle 42 is arbitrary; the tests only need to recognise it again in the queued command.
    RefPtr<nodes::Texture> page_ = nodes::Texture::wrap(render::TextureHandle(42), 64, 64);
};

TEST_F(SkeletonAnimationTest, NodesShareDataAndStepTheirOwnAnimation) {
    RefPtr<SkeletonData> data = testing::readFixture();
    ASSERT_TRUE(data);
    RefPtr<SkeletonAnimation> waving = SkeletonAnimation::createWithData(data.get());
    RefPtr<SkeletonAnimation> still = SkeletonAnimation::createWithData(data.get());
    waving->setPageTexture(page_.get());
    EXPECT_FALSE(waving->ownsData());
    scene_->addChild(waving);
    scene_->addChild(still);
    ASSERT_TRUE(waving->setAnimation(0, "wave", true));
    // The loop turns the arm 0 to 90 degrees in its first 0.5 s, so 15 frames reach 45. The
    // stepped x key is still 0 then, so the tip's x is 100 - 20 * sin 45, about 85.86.
    stepSeconds(0.25f);
    // A quarter of the loop: the arm has turned 45 degrees; the other node stays in the setup pose.
    Vec2 tip = waving->getBoneWorldTransform("arm").apply({20, 0});
    EXPECT_NEAR(tip.x, 100 - 20 * std::sin(45 * 3.14159265f / 180), 1e-2f);
    Vec2 setupTip = still->getBoneWorldTransform("arm").apply({20, 0});
    // In the setup pose the arm starts 10 below the root at (100, 50) and reaches 20 further down:
    // 50 - 10 - 20 gives y = 20.
    EXPECT_NEAR(setupTip.x, 100.0f, 1e-3f);
    EXPECT_NEAR(setupTip.y, 20.0f, 1e-3f);

    // The data outlives our pointer and the other node while one node holds it.
    data.reset();
    scene_->removeChild(still.get());
    still.reset();
    stepSeconds(0.1f);
    EXPECT_EQ(drawn(waving.get()).vertexCount(), 4u);
}

TEST_F(SkeletonAnimationTest, NodeFromFilesDrawsTheFigureAtItsPlaceWithThePageTexture) {
    RefPtr<SkeletonAnimation> figure =
        SkeletonAnimation::createWithFiles(kFolder + "bye.json", kFolder + "bye.atlas", 1.0f);
    ASSERT_TRUE(figure->getSkeletonData());
    EXPECT_TRUE(figure->ownsData());
    figure->setPosition(512, 184);
    figure->setPageTexture(page_.get());
    figure->setOpacity(128);
    scene_->addChild(figure, 2);
    ASSERT_TRUE(figure->setAnimation(0, "Bye", true));
    render::RenderQueue first = drawn(figure.get());
    ASSERT_EQ(first.commands().size(), 1u);
    EXPECT_EQ(first.commands()[0].texture, page_->handle());
    // Opacity 128 scales the colour channels as well as alpha, so a white tint becomes 128 in all
    // four.
    EXPECT_EQ(first.vertices()[0].color, Color4B(128, 128, 128, 128));
    stepSeconds(0.3f);
    render::RenderQueue later = drawn(figure.get());
    // The loop below pairs vertices by index, so the counts must agree before it runs; otherwise
    // it could read past the end of the later queue.
    ASSERT_EQ(later.vertexCount(), first.vertexCount());
    float moved = 0;
    for (size_t i = 0; i < first.vertices().size(); ++i) {
        moved = std::max(moved, Vec2(first.vertices()[i].x, first.vertices()[i].y)
                                    .distance({later.vertices()[i].x, later.vertices()[i].y}));
    }
    // The largest shift of a single vertex is tested, since parts of the figure may hardly move in
    // these 18 frames.
    EXPECT_GT(moved, 10.0f);
}

TEST_F(SkeletonAnimationTest, NodeFromFilesTakesItsPageFromTheTextureCache) {
    lk::testing::TempDir dir;
    dir.write("spine/test.atlas", testing::kAtlas);
    dir.write("spine/test.json", testing::kSkeleton);
    // The picture is 64 x 64 to match the size line in the atlas text, which names it page.png;
    // the node must look for it beside the atlas.
    std::vector<uint8_t> png = image::encodePng(image::Image(64, 64, Color4B(255, 0, 0, 255)));
    dir.write("spine/page.png", std::string(png.begin(), png.end()));
    RefPtr<SkeletonAnimation> node =
        SkeletonAnimation::createWithFiles(dir.file("spine/test.json"), dir.file("spine/test.atlas"), 1.0f);
    ASSERT_NE(node->getPageTexture(), nullptr);
    EXPECT_EQ(node->getPageTexture(),
              nodes::TextureCache::shared().getTextureForKey(dir.file("spine/page.png")).get());
    render::RenderQueue queue = drawn(node.get());
    ASSERT_EQ(queue.commands().size(), 1u);
    EXPECT_EQ(queue.commands()[0].texture, node->getPageTexture()->handle());
    // The node gives up its reference first, so that the shared cache, which outlives this test,
    // can drop the page as unused.
    node.reset();
    nodes::TextureCache::shared().removeUnusedTextures();
}

TEST_F(SkeletonAnimationTest, BadFilesOrUnknownAnimationLogAndDrawNothing) {
    LogCapture log;
    RefPtr<SkeletonAnimation> missing =
        SkeletonAnimation::createWithFiles(kFolder + "none.json", kFolder + "bye.atlas", 1.0f);
    EXPECT_TRUE(log.contains("HILANG " + kFolder + "none.json"));
    // Creation returns a node even when the skeleton file is missing, so this call must fail
    // without needing any data.
    EXPECT_FALSE(missing->setAnimation(0, "Bye", true));
    scene_->addChild(missing);
    stepSeconds(0.1f);
    EXPECT_EQ(drawn(missing.get()).vertexCount(), 0u);

    // A malformed skeleton (an atlas text given as JSON) is refused the same way.
    RefPtr<SkeletonAnimation> malformed =
        SkeletonAnimation::createWithFiles(kFolder + "bye.atlas", kFolder + "bye.atlas", 1.0f);
    EXPECT_TRUE(log.contains("JSON error"));
    EXPECT_EQ(drawn(malformed.get()).vertexCount(), 0u);

    RefPtr<SkeletonAnimation> figure =
        SkeletonAnimation::createWithFiles(kFolder + "bye.json", kFolder + "bye.atlas", 1.0f);
    // The page picture is built from assets/ elsewhere: no texture, nothing drawn.
    EXPECT_EQ(figure->getPageTexture(), nullptr);
    EXPECT_TRUE(log.contains("no texture for " + kFolder + "bye.png"));
    EXPECT_TRUE(figure->setAnimation(0, "Bye", true));
    EXPECT_EQ(drawn(figure.get()).vertexCount(), 0u);
    figure->setPageTexture(page_.get());
    // Animation names are case-sensitive. The page is set by now, so the empty drawing that
    // follows comes from the failed call: the earlier "Bye" no longer shows until it is set again.
    EXPECT_FALSE(figure->setAnimation(0, "bye", true));
    EXPECT_TRUE(log.contains("no animation \"bye\""));
    EXPECT_EQ(drawn(figure.get()).vertexCount(), 0u);
    EXPECT_TRUE(figure->setAnimation(0, "Bye", true));
    EXPECT_GT(drawn(figure.get()).vertexCount(), 0u);
}

}  // namespace
}  // namespace lk::skeleton
