// A skeleton node drawn by the GL renderer: its picture is where the pose
// puts it, and it moves as the animation plays.
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/nodes/texture.h"
#include "engine/platform/frame.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_json.h"
#include "tests/engine/gl/gl_fixture.h"

namespace lk::skeleton {
namespace {

// A 6 x 30 red bar standing up from (32, 16) that turns to point right over 1 s.
const char* kAtlas = "page.png\nsize 2 2\nbar 0 0 2 2\n";
const char* kSkeleton = R"({
  "bones": [{"name": "root", "x": 32, "y": 16}, {"name": "arm", "parent": "root", "rotation": -90, "length": 30}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "bar"}],
  "skin": {"arm": {"bar": {"x": 15, "rotation": 90, "width": 6, "height": 30}}},
  "animations": {"swing": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}}}
})";

class SkeletonAnimationRenderTest : public lk::testing::GlTest {};

TEST_F(SkeletonAnimationRenderTest, FigureVisiblyMovesBetweenTwoTimes) {
    director::Director& director = director::Director::instance();
    director.reset();
    RefPtr<scene::Scene> scene = scene::Scene::create();
    director.runWithScene(scene.get());

    RefPtr<TextureAtlas> atlas = TextureAtlas::parse(kAtlas, "page.atlas");
    SkeletonJson reader(makeRef<AtlasAttachmentLoader>(atlas.get()).get());
    RefPtr<SkeletonData> data = reader.readSkeletonData(kSkeleton, "swing.json");
    ASSERT_TRUE(data);
    RefPtr<SkeletonAnimation> node = SkeletonAnimation::createWithData(data.get());
    node->setPageTexture(nodes::Texture::create(image::Image(2, 2, Color4B(255, 0, 0, 255))).get());
    scene->addChild(node);
    ASSERT_TRUE(node->setAnimation(0, "swing", false));

    platform::Frame frame({renderer_->screen(kWidth, kHeight), false});
    auto shown = [&] {
        frame.draw();
        return renderer_->readFramebuffer(0, 0, kWidth, kHeight);
    };
    image::Image upright = shown();
    for (int i = 0; i < 60; ++i) frame.run(1 / 60.0f);
    image::Image turned = shown();

    EXPECT_EQ(at(upright, 32, 40), Color4B(255, 0, 0, 255));  // on the standing bar
    EXPECT_EQ(at(upright, 55, 16), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(turned, 32, 40), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(turned, 55, 16), Color4B(255, 0, 0, 255));  // on the bar pointing right
    director.reset();
}

}  // namespace
}  // namespace lk::skeleton
