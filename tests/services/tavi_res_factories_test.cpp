/*
 * Covers the factories that build 3D models and labels, with the stress on what they return when a
 * file is missing. Models are parsed from OBJ text, inspected mesh by mesh and drawn into a render
 * queue whose vertices are then compared. A missing model or font still yields a usable node, and
 * a missing model also leaves a log line and a stored flag.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/nodes/sprite3d.h"
#include "engine/render/render_queue.h"
#include "engine/storage/file_utils.h"
#include "services/tavi_res.h"
#include "tests/support/game_fixture.h"

namespace {

class TaviResFactories : public GameFixture {};

// The second face uses negative indices, which count back from the latest vertex: with four
// vertices, -4 -3 -2 means 1 2 3.
const char* kSquare = R"(# a unit square and a triangle
v 0 0 0
v 10 0 0
v 10 10 0
v 0 10 0
vt 0 0
vt 1 0
vt 1 1
vt 0 1
o square
f 1/1 2/2 3/3 4/4
o corner
f -4 -3 -2
)";

TEST_F(TaviResFactories, AModelIsReadFromObjAndDrawnFlat) {
    lk::storage::FileUtils::instance().writeText("square.obj", kSquare);
    auto model =
        TaviRes::createSprite3D(lk::storage::FileUtils::instance().writablePath() + "square.obj", true);
    ASSERT_EQ(model->getMeshCount(), 2u);
    EXPECT_EQ(model->getMeshByIndex(0)->getName(), "square");
    EXPECT_EQ(model->getMeshByIndex(0)->vertices().size(), 6u);        // the quad as two triangles
    EXPECT_FLOAT_EQ(model->getMeshByIndex(0)->vertices()[2].v, 0.0f);  // OBJ's v flipped to rows from the top
    lk::render::RenderQueue queue;
    model->draw(queue, lk::AffineTransform::translation(100, 50), 0);
    // Six vertices from the square and three from the triangle.
    EXPECT_EQ(queue.vertexCount(), 9u);
    // The third vertex is (10, 10), moved by (100, 50) to (110, 60).
    EXPECT_FLOAT_EQ(queue.vertices()[2].x, 110.0f);
    EXPECT_FLOAT_EQ(queue.vertices()[2].y, 60.0f);
}

TEST_F(TaviResFactories, AMissingModelIsReportedInThePlainStore) {
    lk::LogCapture log;
    auto model = TaviRes::createSprite3D("models/none.obj", false);
    EXPECT_EQ(model->getMeshCount(), 0u);
    EXPECT_TRUE(log.contains("HILANG models/none.obj"));
    // The default is true, so only a stored false can pass.
    EXPECT_FALSE(store->getBool("assetLoaded", true));
    lk::nodes::Sprite3D broken;
    // The face names vertices 2 and 3 where only one exists, so the text is rejected.
    EXPECT_FALSE(broken.initWithText("v 0 0 0\nf 1 2 3\n", "broken.obj"));
}

TEST_F(TaviResFactories, LabelsFallBackToTheDefaultFont) {
    auto label = TaviRes::createLabelTTF("Halo", "fonts/none.ttf", 20, {}, lk::nodes::TextHAlignment::Left,
                                         lk::nodes::TextVAlignment::Top);
    EXPECT_EQ(label->getString(), "Halo");
    EXPECT_GT(label->getContentSize().width, 0);
    auto boxed = TaviRes::createLabelTTF(TaviRes::FontConfig{"fonts/none.ttf", 18}, "Halo",
                                         lk::nodes::TextHAlignment::Center, 300);
    EXPECT_EQ(boxed->getContentSize().width, 300);
}

}  // namespace
