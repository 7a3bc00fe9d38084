// The farewell figure as shipped: it loads, waves for 1.2 s per loop, and
// fits the 1024 x 768 screen at scale 1 when placed at (512, 184).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

namespace lk::skeleton {
namespace {

const std::string kFolder = std::string(LK_SOURCE_DIR) + "/assets/spine/";

Rect drawnBounds(const render::RenderQueue& queue) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const render::Vertex& v : queue.vertices()) {
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(ByeAsset, WavesInALoopAndFitsTheScreen) {
    RefPtr<SkeletonData> data = SkeletonData::load(kFolder + "bye.json", kFolder + "bye.atlas", 1.0f);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->atlas()->pageName(), "bye.png");
    const Animation* bye = data->findAnimation("Bye");
    ASSERT_NE(bye, nullptr);
    EXPECT_FLOAT_EQ(bye->duration, 1.2f);

    Skeleton skeleton(data.get());
    AnimationState state(data.get());
    ASSERT_TRUE(state.setAnimation(0, "Bye", true));
    Vec2 handAt[2];
    for (int frame = 0; frame < 2; ++frame) {
        state.apply(skeleton);
        render::RenderQueue queue;
        skeleton.draw(queue, AffineTransform::translation(512, 184), render::TextureHandle(1), Color4B());
        EXPECT_EQ(queue.vertexCount(), 4 * data->slots().size());
        Rect bounds = drawnBounds(queue);
        // About 400 units tall (the quads include a few pixels of padding).
        EXPECT_GE(bounds.size.height, 340.0f);
        EXPECT_LE(bounds.size.height, 470.0f);
        EXPECT_GE(bounds.minX(), 0.0f);
        EXPECT_LE(bounds.maxX(), 1024.0f);
        EXPECT_NEAR(bounds.minY(), 184.0f, 10.0f);  // standing on its place
        handAt[frame] = skeleton.getBoneWorldTransform("handR").apply({0, 0});
        state.update(0.6f);
    }
    // Half a loop later the waving hand has clearly moved.
    EXPECT_GT(handAt[0].distance(handAt[1]), 15.0f);
}

}  // namespace
}  // namespace lk::skeleton
