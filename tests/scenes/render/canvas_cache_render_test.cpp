// The colouring screen drawn from its cached still picture against the
// same screen drawn node by node: equal pixels at rest, while a finger rubs
// a part or the background, after patterns, and with the tray away; and
// leaving, whose white cover goes onto a picture already drawn under it.
#include "engine/nodes/drawing_cache.h"
#include "engine/nodes/layer_color.h"
#include "engine/render/render_device.h"
#include "tests/scenes/canvas_fixture.h"
#include "tests/scenes/render/headless_screen.h"

namespace {

class CanvasCacheRender : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        if (IsSkipped()) return;
        if (!screen.open()) GTEST_SKIP() << "no headless GL on this machine";
    }
    void TearDown() override {
        screen.close();
        CanvasTest::TearDown();
    }
    // This frame drawn with the screen's own drawer, then drawn node by node.
    void expectSameWithoutCache(SceneLukiraVectorProbe& canvas, const char* moment) {
        lk::image::Image cached = screen.drawFrame();
        lk::RefPtr<lk::scene::SubtreeDrawer> drawer = canvas.s->getSubtreeDrawer();
        ASSERT_TRUE(drawer) << moment;
        canvas.s->setSubtreeDrawer(nullptr);
        lk::image::Image inPlace = screen.redrawFrame();
        canvas.s->setSubtreeDrawer(drawer);
        EXPECT_TRUE(cached.bytes() == inPlace.bytes()) << moment;
    }

    HeadlessScreen screen;
};

}  // namespace

TEST_F(CanvasCacheRender, CachedStillPictureDrawsWhatTheNodesDraw) {
    SceneLukiraVectorProbe canvas = open();
    screen.drawFrame();
    expectSameWithoutCache(canvas, "at rest");

    const lk::Vec2 inPart = pointOnlyIn(canvas, 1);
    touchDown(inPart.x, inPart.y);
    for (int k = 1; k <= 6; ++k) {
        touchMove(inPart.x + 4.0f * static_cast<float>(k), inPart.y + 2.0f * static_cast<float>(k % 3));
        screen.drawFrame();
    }
    expectSameWithoutCache(canvas, "rubbing a part");
    touchUp(inPart.x + 24, inPart.y);
    expectSameWithoutCache(canvas, "after the part's bake");

    touchDown(80, 650);
    for (int k = 1; k <= 6; ++k) {
        touchMove(80 + 20.0f * static_cast<float>(k), 650 - 5.0f * static_cast<float>(k));
        screen.drawFrame();
    }
    expectSameWithoutCache(canvas, "rubbing the background");
    touchUp(200, 620);
    for (int f = 0; f < 40; ++f) screen.drawFrame();
    expectSameWithoutCache(canvas, "background painted, tray back");

    // Pattern mode, then a pattern in a part.
    canvas.s->ButtonCrayonCallback(nullptr);
    const lk::Vec2 other = pointOnlyIn(canvas, 3);
    touchDown(other.x, other.y);
    touchMove(other.x + 20, other.y + 10);
    screen.drawFrame();
    expectSameWithoutCache(canvas, "rubbing a pattern");
    touchUp(other.x + 20, other.y + 10);
    expectSameWithoutCache(canvas, "pattern baked");
}

TEST_F(CanvasCacheRender, LeavingPicturesTheScreenUnderItsCoverSoTheCoverGoesWithoutARedraw) {
    SceneLukiraVectorProbe canvas = open();
    screen.drawFrame();
    const lk::Vec2 inPart = pointOnlyIn(canvas, 1);
    touchDown(inPart.x, inPart.y);
    touchMove(inPart.x + 20, inPart.y);
    touchUp(inPart.x + 20, inPart.y);
    for (int f = 0; f < 40; ++f) screen.drawFrame();
    auto* cache = dynamic_cast<lk::nodes::DrawingCache*>(canvas.s->getSubtreeDrawer().get());
    ASSERT_NE(cache, nullptr);

    tap(60, 708);
    ASSERT_NE(canvas.snapshotCover(), nullptr);
    for (int f = 0; f < 600 && canvas.snapshotCover()->isVisible(); ++f) {
        screen.drawFrame();
        lk::render::renderDevice().waitForPendingSaves();
    }
    ASSERT_FALSE(canvas.snapshotCover()->isVisible()) << "the work is written";
    const uint64_t redraws = cache->redraws();
    for (int f = 0; f < 3; ++f) screen.drawFrame();
    EXPECT_EQ(cache->redraws(), redraws) << "the tray and the tiles went while the cover was up";
    expectSameWithoutCache(canvas, "the cover gone, the curtain closing");
}
