/*
 * Checks the path from text to picture: atlas text becomes regions, skeleton JSON becomes data
 * that refers to those regions, and a skeleton built on that data queues quads. Bad input at
 * either parsing stage must yield a null result and a log line that names the cause. The expected
 * numbers follow from the small skeleton and 64 x 64 page in the shared fixture, so a change there
 * has to be carried over here.
 */
#include "engine/skeleton/skeleton_json.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/skeleton/skeleton.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace lk::skeleton {
namespace {

// Each JSON text is read against the fixture's atlas, which has only "hand" and "body". The cases
// break one rule each, for instance that a parent must be listed before its child, that names are
// unique and that key times don't run backwards (0.5 then 0.2).
TEST(SkeletonJson, MalformedSkeletonsGiveNoDataAndSayWhy) {
    struct Case {
        std::string json;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"bones": [{"name": "root"})", "JSON error"},
        {std::string(100000, '['), "JSON error"},  // deep nesting must not overflow the stack
        {R"([1, 2])", "not a JSON object"},
        {R"({"bones": []})", "no bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "not an earlier bone"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "defined twice"},
        {R"({"bones": [{"name": "a", "x": "3"}]})", "\"x\" is not a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "bone \"b\" is unknown"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "hand"}]})",
         "not in the skin"},
        {R"({"bones": [{"name": "a"}], "skin": {"s": {"face": {"width": 5}}}})",
         "\"face\" is not in the atlas"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate":
            [{"time": 0.5}, {"time": 0.2}]}}}}})",
         "in order"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate":
            [{"time": 0, "curve": "bezier"}]}}}}})",
         "unknown curve \"bezier\""},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"shear": []}}}}})",
         "unknown timeline"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"z": {}}}}})", "bone \"z\" is unknown"},
    };
    for (const Case& c : cases) {
        // A new capture per case keeps a message logged for an earlier text from satisfying this
        // one.
        LogCapture log;
        // Only the first 80 characters are printed on failure, because one case is 100000 brackets
        // long.
        EXPECT_FALSE(testing::readFixture(1.0f, c.json)) << c.json.substr(0, 80);
        EXPECT_TRUE(log.contains(c.logged)) << c.json.substr(0, 80);
    }
}

TEST(TextureAtlas, ReadsRegionsWithTheirTextureCoordinates) {
    RefPtr<TextureAtlas> atlas = TextureAtlas::parse(testing::kAtlas, "spine/test.atlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->pageName(), "page.png");
    // The page path is the atlas's own folder joined with the page name.
    EXPECT_EQ(atlas->pagePath(), "spine/page.png");
    const AtlasRegion* body = atlas->findRegion("body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->width, 32);
    // Coordinates are pixels divided by the page size: "body" starts at x = 32 and is 32 wide on a
    // 64 page, so u runs from 32 / 64 = 0.5 to 64 / 64 = 1.
    EXPECT_FLOAT_EQ(body->u0, 0.5f);
    EXPECT_FLOAT_EQ(body->u1, 1.0f);
    EXPECT_FLOAT_EQ(body->v1, 1.0f);
    EXPECT_EQ(atlas->findRegion("missing"), nullptr);
}

// Covers missing lines, a zero page size, too few or too many numbers, regions outside the page
// and a repeated name. In the overflow cases a plain int sum such as 2147483647 + 1 would wrap and
// could pass a bounds check.
TEST(TextureAtlas, MalformedAtlasesGiveNoAtlas) {
    const char* cases[] = {
        "",
        "page.png\n",
        "page.png\nsize 0 64\n",
        "page.png\nsize 64 64\nhand 0 0 32\n",
        "page.png\nsize 64 64\nhand 0 0 32 16 9\n",
        "page.png\nsize 64 64\nhand 40 0 32 16\n",        // past the right edge
        "page.png\nsize 64 64\nevil 2147483647 0 1 1\n",  // x + width beyond int
        "page.png\nsize 64 64\nevil 0 1 1 2147483647\n",
        "page.png\nsize 64 64\nhand 0 0 8 8\nhand 8 0 8 8\n",
    };
    for (const char* text : cases) {
        LogCapture log;
        EXPECT_FALSE(TextureAtlas::parse(text, "bad.atlas")) << text;
        // Even the empty text must be reported with a line position.
        EXPECT_TRUE(log.contains("atlas bad.atlas line")) << text;
    }
}

TEST(Skeleton, DrawsEachAttachmentAsAQuadInSlotOrder) {
    RefPtr<SkeletonData> data = testing::readFixture();
    Skeleton skeleton(data.get());
    render::RenderQueue queue;
    Color4B colour(128, 128, 128, 128);
    // The shift of 1000 shows that the given transform is applied on top of the bone's, and the
    // colour must reach each vertex unchanged.
    skeleton.draw(queue, AffineTransform::translation(1000, 0), render::TextureHandle(7), colour);
    // One quad: the empty slot draws nothing.
    ASSERT_EQ(queue.vertexCount(), 4u);
    ASSERT_EQ(queue.commands().size(), 1u);
    EXPECT_EQ(queue.commands()[0].texture, render::TextureHandle(7));
    // The hand (20 x 10) hangs 10 units down the arm, which starts at (100, 40)
    // and points down, so the picture's own x axis runs down the screen and
    // its y axis to the right.
    const render::Vertex* v = queue.vertices().data();
    // In the arm's space the picture covers x 0 to 20 and y -5 to 5. A local point (x, y) lands at
    // (100 + y, 40 - x), so (20, -5) becomes (95, 20) before the shift. The region is 32 x 16 on a
    // 64 page, giving u up to 0.5 and v up to 0.25, with v = 0 at the picture's top edge.
    const float want[4][4] = {{1000 + 95, 40, 0, 0.25f},
                              {1000 + 95, 20, 0.5f, 0.25f},
                              {1000 + 105, 20, 0.5f, 0},
                              {1000 + 105, 40, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].x, want[i][0], 1e-3f) << i;
        EXPECT_NEAR(v[i].y, want[i][1], 1e-3f) << i;
        EXPECT_FLOAT_EQ(v[i].u, want[i][2]) << i;
        EXPECT_FLOAT_EQ(v[i].v, want[i][3]) << i;
        EXPECT_EQ(v[i].color, colour);
    }
}

}  // namespace
}  // namespace lk::skeleton
