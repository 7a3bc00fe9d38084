// Show-all on wide screens: whatever the scene draws outside the design area
// (here a layer twice its size) stays out of the bars, and the design area
// reaches exactly to the bars' edges. Offscreen drawing in the same frame
// (a render texture) is not cut by the screen's clip.
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/gl/headless_context.h"
#include "engine/gl/renderer.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/render_texture.h"
#include "engine/render/render_queue.h"

using namespace lk;

namespace {

bool isBlack(Color4B p) { return p.r == 0 && p.g == 0 && p.b == 0; }

TEST(Letterbox, BarsStayBlackAndTheDesignAreaFillsTheRest) {
    struct Case {
        int w, h;
        int barWidth;  // each side
    } cases[] = {{1366, 768, 171}, {1920, 1080, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        gl::HeadlessContext context;
        if (!context.create(c.w, c.h)) GTEST_SKIP() << "no headless GL on this machine";
        auto renderer = std::make_unique<gl::Renderer>();
        ASSERT_TRUE(renderer->valid());
        auto& director = director::Director::instance();
        director.reset();
        director.setFrameSize(static_cast<float>(c.w), static_cast<float>(c.h));
        director.setDesignResolution(1024, 768, director::ResolutionPolicy::ShowAll);
        EXPECT_EQ(director.getViewportRect().origin.x, c.barWidth);

        auto scene = scene::Node::create();
        auto wide = nodes::LayerColor::create(Color4B(255, 255, 255, 255), 2048, 1536);
        wide->setPosition(-512, -384);
        scene->addChild(wide);
        // Drawn into and shown in the same frame, at the design area's left edge.
        auto canvas = nodes::RenderTexture::create(64, 64);
        ASSERT_TRUE(canvas);
        canvas->beginWithClear(0, 0, 1, 1);
        canvas->end();
        canvas->setPosition(32, 384);
        scene->addChild(canvas);

        render::RenderQueue queue;
        scene->visit(queue, AffineTransform(), 0);
        renderer->drawFrame(queue, director.getViewTransform(), c.w, c.h, director.getViewportRect());
        image::Image screen = renderer->readFramebuffer(0, 0, c.w, c.h);

        int barPixelsDrawn = 0, areaPixelsBlack = 0;
        for (int y = 0; y < c.h; y += 7) {
            for (int x = 0; x < c.w; ++x) {
                bool inBar = x < c.barWidth || x >= c.w - c.barWidth;
                bool black = isBlack(screen.pixelAt(x, y));
                if (inBar && !black) ++barPixelsDrawn;
                // The canvas's blue square is the only non-white in the area.
                if (!inBar && black) ++areaPixelsBlack;
            }
        }
        EXPECT_EQ(barPixelsDrawn, 0);
        EXPECT_EQ(areaPixelsBlack, 0);
        Color4B left = screen.pixelAt(c.barWidth, c.h / 2), right = screen.pixelAt(c.w - c.barWidth - 1, 0);
        EXPECT_EQ(left.b, 255);
        EXPECT_EQ(left.r, 0) << "the canvas drawn this frame shows whole";
        EXPECT_EQ(right.r, 255);
        canvas = nullptr;
        renderer.reset();
    }
    director::Director::instance().reset();
}

}  // namespace
