/*
 * Draws small scenes into a 64 x 64 headless framebuffer and checks the pixels, draw statistics
 * and memory counts the renderer reports. Scenes take two routes: a RenderQueue built in the test
 * and handed to drawFrame, or the renderer's own deferred() queue, which fills targets and is
 * worked through by flushNow or the next drawFrame. Order matters within a queue: pushClip, the
 * shape, beginClipContent, the content, popClip; scissors and targets likewise open and close
 * around their content. Screen positions count y upwards while images keep the top row first, so
 * at() flips the row and direct pixelAt calls do not.
 */
#include "engine/gl/renderer.h"

#include <functional>

#include "tests/engine/gl/gl_fixture.h"

using lk::Color4B;
using lk::Color4F;
using lk::render::BlendMode;
using lk::render::RenderQueue;
using lk::testing::addRect;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
// Also what a pixel nothing was drawn on reads back as, so the checks below use it for "left
// untouched".
const Color4B kBlack(0, 0, 0, 255);

// Adds only a suite name. GoogleTest builds a new fixture for each test, so a setting such as
// setCountFill ends with the test that made it.
class RendererTest : public lk::testing::GlTest {};

}  // namespace

// Both quads use the same empty texture and the same blend mode, which lets them share one draw
// call; their 4 corners each make the 8 vertices.
TEST_F(RendererTest, DrawsQuadsAtTheirPlaceInOneCallPerBatch) {
    RenderQueue queue;
    addRect(queue, 10, 20, 8, 4, kRed);
    addRect(queue, 30, 30, 4, 4, kRed);
    auto stats = renderer_->drawFrame(queue, lk::AffineTransform(), kWidth, kHeight);
    EXPECT_EQ(stats.drawCalls, 1u);
    EXPECT_EQ(stats.vertices, 8u);
    auto image = renderer_->readFramebuffer(0, 0, kWidth, kHeight);
    EXPECT_EQ(at(image, 10, 20), kRed);
    // The first quad covers x 10 to 17 and y 20 to 23. This is its last pixel on both axes; x = 18
    // and y = 24 are the first ones past it and must stay black.
    EXPECT_EQ(at(image, 17, 23), kRed);
    EXPECT_EQ(at(image, 18, 23), kBlack);
    EXPECT_EQ(at(image, 10, 24), kBlack);
    EXPECT_EQ(at(image, 31, 31), kRed);
}

TEST_F(RendererTest, BlendsPremultipliedNormallyAndAdditively) {
    RenderQueue queue;
    addRect(queue, 0, 0, 64, 64, Color4B(100, 0, 0, 255));
    addRect(queue, 0, 0, 32, 64, Color4B(0, 64, 0, 128));  // half-transparent green over red
    addRect(queue, 32, 0, 32, 64, Color4B(0, 64, 0, 128), BlendMode::Additive);
    auto image = draw(queue);
    Color4B over = at(image, 10, 10), added = at(image, 40, 10);
    // Normal blending adds the source to what the uncovered share of the background leaves: red
    // 100 * (1 - 128 / 255) is about 50, green 64 + 0 = 64. The source is premultiplied, so its 64
    // is not scaled by alpha again.
    EXPECT_NEAR(over.r, 50, 2);
    EXPECT_NEAR(over.g, 64, 2);
    // Additive ignores the source alpha for the background: red stays 100 and green gains the full
    // 64. The tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(added.r, 100, 2);
    EXPECT_NEAR(added.g, 64, 2);
}

TEST_F(RendererTest, ClipsNestAndInvert) {
    // Shapes: A covers x 0..40, B covers x 20..64. Content fills the screen.
    struct Case {
        const char* name;
        bool invertOuter;
        bool nested;
        // Expected colours at x = 10 (A alone), x = 30 (A and B) and x = 50 (B alone), so each
        // sample answers for one region of the two shapes.
        Color4B at10, at30, at50;
    } cases[] = {
        {"inside A", false, false, kGreen, kGreen, kBlack},
        {"outside A", true, false, kBlack, kBlack, kGreen},
        {"inside A and B", false, true, kBlack, kGreen, kBlack},
        {"outside A, inside B", true, true, kBlack, kBlack, kGreen},
    };
    for (const Case& c : cases) {
        RenderQueue queue;
        queue.pushClip(0.0f, c.invertOuter);
        addRect(queue, 0, 0, 40, 64, Color4B(255, 255, 255, 255));
        queue.beginClipContent();
        if (c.nested) {
            // The inner shape is itself drawn under the outer clip, so content needs both. With A
            // inverted only x 40..64 passes the outer clip, and of B's 20..64 the same stretch is
            // left: green at 50 only.
            queue.pushClip(0.0f, false);
            addRect(queue, 20, 0, 44, 64, Color4B(255, 255, 255, 255));
            queue.beginClipContent();
        }
        addRect(queue, 0, 0, 64, 64, kGreen);
        // Pops mirror the pushes, the inner clip first, and the outer one is popped in every case.
        if (c.nested) queue.popClip();
        queue.popClip();
        addRect(queue, 0, 60, 64, 4, kRed);  // after the clips everything draws again
        auto image = draw(queue);
        EXPECT_EQ(at(image, 10, 10), c.at10) << c.name;
        EXPECT_EQ(at(image, 30, 10), c.at30) << c.name;
        EXPECT_EQ(at(image, 50, 10), c.at50) << c.name;
        // Row 62 lies in the red band at y 60..64, while the samples above use row 10, which the
        // band does not touch. In the cases where x = 50 was clipped away, red here proves that
        // the clip has ended.
        EXPECT_EQ(at(image, 50, 62), kRed) << c.name;
    }
}

TEST_F(RendererTest, PoppedClipsLeaveNoStencilBehindOutsideOrInsideTheirShape) {
    const Color4B kBlue(0, 0, 255, 255), kYellow(255, 255, 0, 255), kWhite(255, 255, 255, 255);
    RenderQueue queue;
    // Two clips side by side, each popped before the next.
    queue.pushClip(0.0f, false);
    addRect(queue, 5, 40, 10, 10, kWhite);
    queue.beginClipContent();
    addRect(queue, 0, 0, 64, 64, kGreen);
    queue.popClip();
    queue.pushClip(0.0f, false);
    // Same height as the first shape but apart from it: x 30..40 against 5..15. The red content
    // covers the whole screen, so a mark left by the first clip could let red show at x = 10.
    addRect(queue, 30, 40, 10, 10, kWhite);
    queue.beginClipContent();
    addRect(queue, 0, 0, 64, 64, kRed);
    queue.popClip();
    // An outer clip over the lower half with an inner one popped inside it:
    // the outer content drawn afterwards still fills the inner's place.
    queue.pushClip(0.0f, false);
    addRect(queue, 0, 0, 64, 32, kWhite);
    queue.beginClipContent();
    queue.pushClip(0.0f, false);
    addRect(queue, 10, 0, 10, 10, kWhite);
    queue.beginClipContent();
    addRect(queue, 0, 0, 64, 64, kBlue);
    queue.popClip();
    // Starts at y = 5, so the lowest 5 rows of the inner clip keep their blue and the rows from 5
    // to 9 must turn yellow. It also reaches far above the outer shape, which ends at y = 32.
    addRect(queue, 0, 5, 64, 59, kYellow);
    queue.popClip();
    addRect(queue, 0, 60, 64, 4, kBlue);  // after every clip, drawing reaches everywhere
    auto image = draw(queue);
    EXPECT_EQ(at(image, 10, 45), kGreen);
    EXPECT_EQ(at(image, 35, 45), kRed);
    // Between the two side by side shapes, where neither content may appear.
    EXPECT_EQ(at(image, 22, 45), kBlack);
    EXPECT_EQ(at(image, 15, 2), kBlue);
    // Inside the popped inner clip's box, where yellow has to replace blue. The next check is the
    // same row outside that box, so both must look alike.
    EXPECT_EQ(at(image, 15, 7), kYellow);
    EXPECT_EQ(at(image, 40, 7), kYellow);
    // Above the outer shape: the yellow quad covers this point, and only the outer clip, still
    // active at that time, keeps it black.
    EXPECT_EQ(at(image, 40, 40), kBlack);
    EXPECT_EQ(at(image, 10, 62), kBlue);
    EXPECT_EQ(at(image, 35, 62), kBlue);
}

// Fill is the area of the triangles that falls inside the view, counted before the stencil rejects
// anything: clip content of 64 x 64 counts 4096 even when the shape lets only 100 pixels through.
TEST_F(RendererTest, CountsTheFillOfTrianglesInsideTheViewAndOfEachClipPop) {
    renderer_->setCountFill(true);
    struct Case {
        const char* name;
        std::function<void(RenderQueue&)> fill;
        double pixels;
    } cases[] = {
        {"a quad", [](RenderQueue& q) { addRect(q, 10, 10, 8, 4, kRed); }, 32},
        {"a quad half outside", [](RenderQueue& q) { addRect(q, -10, 60, 20, 20, kRed); }, 40},
        {"a clip: shape, content, the pop over the shape's box",
         [](RenderQueue& q) {
             // The 10 x 10 shape counts 100, the content 4096, and the pop clears only the shape's
             // box, another 100.
             q.pushClip(0.0f, false);
             addRect(q, 5, 5, 10, 10, kRed);
             q.beginClipContent();
             addRect(q, 0, 0, 64, 64, kGreen);
             q.popClip();
         },
         100 + 4096 + 100},
        {"an inverted clip resets the whole view",
         [](RenderQueue& q) {
             // The shape counts 100, the inversion passes over the whole view twice, and the pop
             // must reset the whole view, since the marks now lie outside the shape: 100 + 8192 +
             // 4096.
             q.pushClip(0.0f, true);
             addRect(q, 5, 5, 10, 10, kRed);
             q.beginClipContent();
             q.popClip();
         },
         100 + 2 * 4096 + 4096},
        {"a clip whose shape draws nothing",
         [](RenderQueue& q) {
             // With no shape there is no box to reset, so the pop adds nothing. The content still
             // counts its 4 x 4 = 16, though no pixel can pass.
             q.pushClip(0.0f, false);
             q.beginClipContent();
             addRect(q, 0, 0, 4, 4, kGreen);
             q.popClip();
         },
         16},
    };
    for (const Case& c : cases) {
        RenderQueue queue;
        c.fill(queue);
        auto stats = renderer_->drawFrame(queue, lk::AffineTransform(), kWidth, kHeight);
        EXPECT_NEAR(stats.filledPixels, c.pixels, 0.5) << c.name;
        // The value drawFrame returns and the one kept in lastFrame() must agree for the scene.
        EXPECT_NEAR(renderer_->lastFrame().scene.filledPixels, c.pixels, 0.5) << c.name;
    }
    // Work queued for targets counts apart from the scene.
    auto target = renderer_->createTarget(16, 16);
    // The 64 x 64 quad is cut to the 16 x 16 target, which gives the 256 expected below.
    renderer_->deferred().beginTarget(target, lk::AffineTransform(), false, Color4F(0, 0, 0, 0), false);
    addRect(renderer_->deferred(), 0, 0, 64, 64, kRed);
    renderer_->deferred().endTarget();
    RenderQueue empty;
    // Drawing an empty scene still runs the deferred work, so the target's fill appears in this
    // frame while the scene's stays exactly 0.
    renderer_->drawFrame(empty, lk::AffineTransform(), kWidth, kHeight);
    EXPECT_NEAR(renderer_->lastFrame().targets.filledPixels, 256, 0.5);
    EXPECT_EQ(renderer_->lastFrame().scene.filledPixels, 0);
    renderer_->destroyTarget(target);
}

TEST_F(RendererTest, ScissorsNestWidenToWholePixelsAndLeaveEverythingOutsideAsItWas) {
    renderer_->setCountFill(true);
    struct Case {
        const char* name;
        lk::AffineTransform view;
        std::function<void(RenderQueue&)> fill;
        lk::Rect green;  // framebuffer pixels that turn green; the rest stays red
        double pixels;   // fill after the red
    } cases[] = {
        {"one box", lk::AffineTransform(),
         [](RenderQueue& q) {
             // The quad covers the whole screen, so both the green area and the fill of 8 * 4 = 32
             // come from the box alone.
             q.pushScissor(lk::Rect(10, 20, 8, 4));
             addRect(q, 0, 0, 64, 64, kGreen);
             q.popScissor();
         },
         lk::Rect(10, 20, 8, 4), 32},
        {"nested boxes: their common part, then the outer one again", lk::AffineTransform(),
         [](RenderQueue& q) {
             q.pushScissor(lk::Rect(0, 0, 20, 20));
             // The common part of 0..20 and 10..40 is 10..20 on both axes, so 100 pixels.
             q.pushScissor(lk::Rect(10, 10, 30, 30));
             addRect(q, 0, 0, 64, 64, kGreen);
             q.popScissor();
             q.popScissor();
         },
         lk::Rect(10, 10, 10, 10), 100},
        {"a box through a scaled view, widened to whole pixels", lk::AffineTransform::scaling(2.0f, 2.0f),
         [](RenderQueue& q) {
             // Scaled by 2 the box runs from 10.6 to 14.6. Widened outwards it becomes 10..15, so
             // 5 x 5 = 25 pixels turn green.
             q.pushScissor(lk::Rect(5.3f, 5.3f, 2, 2));
             addRect(q, 0, 0, 64, 64, kGreen);
             q.popScissor();
         },
         lk::Rect(10, 10, 5, 5), 25},
        {"an empty box lets nothing through", lk::AffineTransform(),
         [](RenderQueue& q) {
             // An empty rectangle still counts as an active scissor that blocks everything, not as
             // having no scissor.
             q.pushScissor(lk::Rect());
             addRect(q, 0, 0, 64, 64, kGreen);
             q.popScissor();
         },
         lk::Rect(), 0},
        {"a clip inside a box keeps no stencil outside it", lk::AffineTransform(),
         [](RenderQueue& q) {
             q.pushScissor(lk::Rect(0, 0, 32, 64));
             q.pushClip(0.0f, true);
             // The shape spans x 20..40 and the box ends at 32, so 12 columns of 64 rows count.
             addRect(q, 20, 0, 20, 64, kRed);
             q.beginClipContent();
             q.popClip();
             q.popScissor();
             // Straddles the box's edge at x = 32, so stencil left on either side would leave a
             // hole in the green.
             addRect(q, 30, 0, 4, 4, kGreen);
         },
         // The shape's part in the box, the inverted clip's two raises and
         // its reset, all inside the box; then the green.
         lk::Rect(30, 0, 4, 4), 12 * 64 + 2 * 32 * 64 + 32 * 64 + 16},
    };
    for (const Case& c : cases) {
        RenderQueue queue;
        queue.pushScissor(lk::Rect(-100, -100, 500, 500));  // the red under the view's whole screen
        addRect(queue, -100, -100, 500, 500, kRed);
        queue.popScissor();
        c.fill(queue);
        renderer_->drawFrame(queue, c.view, kWidth, kHeight);
        auto image = renderer_->readFramebuffer(0, 0, kWidth, kHeight);
        // Mismatches are summed so that a failure prints one line per case rather than up to 4096.
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Minimum edges are inside and maximum edges outside: for the first case x 10 to
                // 17 and y 20 to 23.
                const bool inside = !c.green.size.empty() && x >= c.green.minX() && x < c.green.maxX() &&
                                    y >= c.green.minY() && y < c.green.maxY();
                if (at(image, x, y) != (inside ? kGreen : kRed)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << c.name;
        // The red underlay covers the view once, 64 * 64 = 4096 pixels, and is taken off to leave
        // the case's own fill.
        EXPECT_NEAR(renderer_->lastFrame().scene.filledPixels - kWidth * kHeight, c.pixels, 0.5) << c.name;
    }
}

TEST_F(RendererTest, ClipShapeWithThresholdZeroKeepsOnlyPixelsWithAlpha) {
    // A 2x1 texture: left texel transparent, right texel barely opaque (alpha 1).
    lk::image::Image mask(2, 1);
    // Alpha 1 of 255 is the smallest amount that is not nothing, so it shows where the line is
    // drawn.
    mask.setPixel(1, 0, Color4B(1, 1, 1, 1));
    auto texture = renderer_->createTexture(mask);
    // Threshold 0 and the default of 1 (no alpha test) alike: a texel that
    // draws nothing never counts, one that draws anything does.
    for (float threshold : {0.0f, 1.0f}) {
        RenderQueue queue;
        queue.pushClip(threshold, false);
        addRect(queue, 0, 0, 64, 64, Color4B(255, 255, 255, 255), BlendMode::Normal, texture);
        queue.beginClipContent();
        addRect(queue, 0, 0, 64, 64, kGreen);
        queue.popClip();
        auto image = draw(queue);
        // The two texels are stretched over 64 pixels and meet at x = 32; samples at 4 and 60 stay
        // well away from that seam.
        EXPECT_EQ(at(image, 4, 10), kBlack) << threshold;
        EXPECT_EQ(at(image, 60, 10), kGreen) << threshold;
    }
}

TEST_F(RendererTest, TargetsKeepTheirContentAddAndReadBackTopRowFirst) {
    auto target = renderer_->createTarget(16, 8);
    ASSERT_TRUE(target);
    // A new target starts fully transparent, before anything is drawn to it.
    EXPECT_EQ(renderer_->readTarget(target).pixelAt(0, 0), Color4B(0, 0, 0, 0));
    for (int pass = 0; pass < 2; ++pass) {
        auto& queue = renderer_->deferred();
        // The third argument is false in both passes, so the first pass's content survives and the
        // second adds to it: 100 + 100 = 200 in blue and alpha.
        queue.beginTarget(target, lk::AffineTransform(), false, Color4F(), false);
        addRect(queue, 0, 0, 4, 2, Color4B(0, 0, 100, 100), BlendMode::Additive);
        queue.endTarget();
        renderer_->flushNow();
    }
    auto image = renderer_->readTarget(target);
    ASSERT_EQ(image.width(), 16);
    EXPECT_EQ(image.pixelAt(0, 7), Color4B(0, 0, 200, 200));  // bottom-left in target space
    EXPECT_EQ(image.pixelAt(0, 0), Color4B(0, 0, 0, 0));
    auto& queue = renderer_->deferred();
    // No quad is drawn in this pass, so the red read back can only come from the colour given
    // here, which replaces the earlier blue.
    queue.beginTarget(target, lk::AffineTransform(), true, Color4F(1, 0, 0, 1), true);
    queue.endTarget();
    renderer_->flushNow();
    EXPECT_EQ(renderer_->readTarget(target).pixelAt(0, 7), kRed);
    renderer_->destroyTarget(target);
}

TEST_F(RendererTest, DeferredCallbacksRunBeforeCompletionsAndFlushRunsBoth) {
    std::vector<int> order;
    renderer_->deferred().addCallback([&] {
        order.push_back(1);
        // Registered while the flush is already running the callback, yet the same flush must
        // still run it, after the callback: hence 1, 2.
        renderer_->addCompletion([&] { order.push_back(2); });
    });
    renderer_->flushNow();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(RendererTest, DeviceMemoryCountsWhatIsHeldUntilItIsReleased) {
    // Later counts are compared with this one, so whatever the renderer holds for itself does not
    // matter.
    const lk::gl::DeviceMemory before = renderer_->deviceMemory();
    lk::image::Image pixels(8, 4);
    auto texture = renderer_->createTexture(pixels);
    auto target = renderer_->createTarget(16, 8);
    lk::gl::DeviceMemory held = renderer_->deviceMemory();
    EXPECT_EQ(held.textures, before.textures + 1);
    EXPECT_EQ(held.textureBytes, before.textureBytes + 8 * 4 * 4);
    EXPECT_EQ(held.targets, before.targets + 1);
    // A target is counted at 8 bytes a pixel, 16 * 8 * 8 = 1024, against 4 bytes for the texture's
    // 8 x 4 pixels, 128.
    EXPECT_EQ(held.targetBytes, before.targetBytes + 16 * 8 * 8);
    renderer_->destroyTexture(texture);
    renderer_->destroyTarget(target);
    held = renderer_->deviceMemory();
    EXPECT_EQ(held.textureBytes, before.textureBytes);
    EXPECT_EQ(held.targetBytes, before.targetBytes);
    EXPECT_EQ(held.textures + held.targets, before.textures + before.targets);
}

TEST_F(RendererTest, ATextureFilledInRowBandsDrawsTheSamePixelsAsOneMadeWhole) {
    constexpr int kW = 5, kH = 7;
    lk::image::Image picture(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            picture.setPixel(x, y,
                             Color4B(static_cast<uint8_t>(30 * x), static_cast<uint8_t>(30 * y),
                                     static_cast<uint8_t>(7 * (x + y)), 255));
    auto whole = renderer_->createTexture(picture);
    auto banded = renderer_->createTexture(kW, kH);
    ASSERT_TRUE(banded);
    // Rows 0 to 2, row 3 alone, then 4 to 6: each of the 7 rows is sent once, in bands of
    // different heights.
    for (auto band : {std::pair<int, int>{0, 3}, {3, 1}, {4, 3}})
        EXPECT_TRUE(renderer_->updateTextureRows(banded, picture, band.first, band.second));
    // Rows outside the image, and an image of another size, fill nothing.
    EXPECT_FALSE(renderer_->updateTextureRows(banded, picture, 5, 3));
    EXPECT_FALSE(renderer_->updateTextureRows(banded, picture, -1, 2));
    EXPECT_FALSE(renderer_->updateTextureRows(banded, lk::image::Image(kW, kH - 1), 0, 1));

    // Draws the texture into a target of its own size, one texel to one pixel, and reads it back,
    // so the comparison covers what is drawn and not just what was uploaded.
    auto drawn = [&](lk::render::TextureHandle texture) {
        auto target = renderer_->createTarget(kW, kH);
        auto& queue = renderer_->deferred();
        queue.beginTarget(target, lk::AffineTransform(), true, Color4F(), false);
        addRect(queue, 0, 0, kW, kH, Color4B(255, 255, 255, 255), BlendMode::Normal, texture);
        queue.endTarget();
        renderer_->flushNow();
        lk::image::Image pixels = renderer_->readTarget(target);
        renderer_->destroyTarget(target);
        return pixels;
    };
    const lk::image::Image fromWhole = drawn(whole), fromBands = drawn(banded);
    EXPECT_EQ(fromBands.bytes(), fromWhole.bytes());
    // Comparing with the source as well catches a mistake both ways of filling could share, such
    // as flipped rows; red and green name each pixel's column and row.
    EXPECT_EQ(fromBands.bytes(), picture.bytes());
    renderer_->destroyTexture(whole);
    renderer_->destroyTexture(banded);
}
