/*
 * Draws nodes into a small headless GL screen and checks single pixels, or whole images where two
 * ways of drawing must agree. A node's visit() fills a render queue, the renderer executes it, and
 * the frame is read back. Render textures work in two stages: begin, visit and end record the
 * drawing, and flushNow() carries it out, so read-backs and saves depend on where the flush
 * stands. The texture and sprite frame caches and the director are shared between tests and are
 * emptied or reset after use.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_codec.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/menu_item_toggle.h"
#include "engine/nodes/particle_flower.h"
#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame_cache.h"
#include "engine/nodes/texture_cache.h"
#include "engine/scene/scene.h"
#include "tests/engine/gl/gl_fixture.h"

using namespace lk;
using namespace lk::nodes;

namespace {

// What at() reads where nothing was drawn; the alpha is 255 because the screen itself is opaque.
const Color4B kBlack(0, 0, 0, 255);

RefPtr<Texture> solid(int w, int h, Color4B c) { return Texture::create(image::Image(w, h, c), true); }

class NodesTest : public lk::testing::GlTest {
protected:
    image::Image drawNode(scene::Node* root) {
        render::RenderQueue queue;
        root->visit(queue, AffineTransform(), 0);
        return draw(queue);
    }
    // Both caches outlive a test, so what one test loaded would otherwise be found by the next.
    // They are emptied before the base fixture ends.
    void TearDown() override {
        TextureCache::shared().removeAllTextures();
        SpriteFrameCache::shared().removeSpriteFrames();
        GlTest::TearDown();
    }
};

}  // namespace

TEST_F(NodesTest, SpriteDrawsAtItsPlaceWithTintAndOpacity) {
    RefPtr<Sprite> sprite = Sprite::createWithTexture(solid(10, 6, Color4B(255, 255, 255, 255)));
    sprite->setPosition(20, 30);  // centred: covers x 15..25, y 27..33
    sprite->setColor(Color3B(255, 0, 0));
    sprite->setOpacity(128);
    auto image = drawNode(sprite.get());
    // White tinted red at opacity 128 over black gives 255 * 128 / 255 = 128. The four points are
    // the first and last pixels of the box and the first ones past its right and top edges.
    EXPECT_EQ(at(image, 15, 27), Color4B(128, 0, 0, 255));
    EXPECT_EQ(at(image, 24, 32), Color4B(128, 0, 0, 255));
    EXPECT_EQ(at(image, 25, 30), kBlack);
    EXPECT_EQ(at(image, 20, 33), kBlack);
}

TEST_F(NodesTest, ClipWithSpriteStencilKeepsDrawingInsideOpaquePixels) {
    // Stencil: left half transparent, right half opaque, shown at x 0..32.
    image::Image mask(32, 64);
    // Alpha 1 is the faintest a pixel can have short of none; with the threshold at 0 it must
    // already count as part of the stencil.
    for (int y = 0; y < 64; ++y)
        for (int x = 16; x < 32; ++x) mask.setPixel(x, y, Color4B(0, 0, 0, 1));
    auto root = scene::Node::create();
    RefPtr<Sprite> stencil = Sprite::createWithTexture(Texture::create(mask));
    stencil->setPosition(16, 32);
    stencil->setVisible(true);
    // The three columns stand for the stencil's transparent half (8), its opaque half (24) and the
    // area beyond the stencil sprite (40), which an inverted clip has to draw too.
    struct Case {
        bool inverted, nested;
        Color4B at8, at24, at40;
    } cases[] = {
        {false, false, kBlack, Color4B(0, 255, 0, 255), kBlack},
        {true, false, Color4B(0, 255, 0, 255), kBlack, Color4B(0, 255, 0, 255)},
        {false, true, kBlack, kBlack, kBlack},  // inner clip: x 32..64 only; nothing in both
    };
    for (const Case& c : cases) {
        auto clip = ClippingNode::create(stencil.get());
        clip->setAlphaThreshold(0);
        clip->setInverted(c.inverted);
        // The node that receives the green layer: the clip itself, or the inner clip when nested.
        scene::Node* holder = clip.get();
        RefPtr<ClippingNode> inner;
        // The outer clip lets through x 16..32 and the inner one x 32..64, so nothing is left. If
        // the inner clip replaced the outer one instead of narrowing it, column 40 would turn
        // green.
        if (c.nested) {
            auto innerStencil = LayerColor::create(Color4B(255, 255, 255, 255), 32, 64);
            innerStencil->setPosition(32, 0);
            inner = ClippingNode::create(innerStencil.get());
            clip->addChild(inner);
            holder = inner.get();
        }
        // Covers the whole screen, so a black pixel can come only from the clip.
        holder->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 64, 64));
        auto image = drawNode(clip.get());
        EXPECT_EQ(at(image, 8, 10), c.at8) << c.inverted << c.nested;
        EXPECT_EQ(at(image, 24, 10), c.at24) << c.inverted << c.nested;
        EXPECT_EQ(at(image, 40, 10), c.at40) << c.inverted << c.nested;
    }
}

TEST_F(NodesTest, SegmentIsAsThickAsTwiceItsRadiusWithRoundCaps) {
    auto strokes = DrawNode::create();
    // Radius 6 round y 32 gives a body from y 26 to 38, so row 27 is filled and row 40 is empty.
    // The left cap reaches to x 10 on the axis, but pixel (11, 37) has its centre 4.5 and 5.5 away
    // from the end, about 7.1 in all, and stays outside the circle.
    strokes->drawSegment(Vec2(16, 32), Vec2(48, 32), 6, Color4F(1, 1, 1, 1));
    EXPECT_EQ(strokes->vertexCount(), 18u);
    auto image = drawNode(strokes.get());
    EXPECT_EQ(at(image, 32, 32).r, 255);
    EXPECT_EQ(at(image, 32, 27).r, 255);
    EXPECT_EQ(at(image, 32, 40).r, 0);
    EXPECT_GT(at(image, 12, 32).r, 200);  // cap reaches 6 beyond the end
    EXPECT_EQ(at(image, 11, 37).r, 0);    // but rounded: the corner stays empty
}

TEST_F(NodesTest, BakingTwiceAddsUpAtOnScreenPlacementAndSavesPng) {
    auto target = RenderTexture::create(64, 64);
    ASSERT_TRUE(target);
    auto parent = scene::Node::create();
    parent->setPosition(10, 5);
    auto dab = LayerColor::create(Color4B(0, 0, 255, 100), 4, 4);
    // Under the parent at (10, 5) the dab lands at (12, 8). Visiting the dab alone must still take
    // the parent's position into account.
    dab->setPosition(2, 3);
    parent->addChild(dab);
    // begin() does not clear, so the second pass blends over the first.
    for (int i = 0; i < 2; ++i) {
        target->begin();
        target->visit(dab.get());
        target->end();
    }
    // The passes so far are only recorded; the target has to be drawn before it is read.
    renderer_->flushNow();
    auto pixels = renderer_->readTarget(target->target());
    Color4B baked = pixels.pixelAt(12, 63 - 8);  // design (12, 8) on target pixel (12, 8)
    EXPECT_NEAR(baked.b, 161, 2);                // 100 over 100: 100 + 100 * (155 / 255)
    EXPECT_NEAR(baked.a, 161, 2);
    EXPECT_EQ(pixels.pixelAt(11, 63 - 8).a, 0);

    // The file is whole by the time its step runs, and the step runs on
    // this thread at a pump; a write that cannot happen still reports.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lk_target_save_" + std::to_string(::getpid()));
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "saved.png").string();
    // The folder "missing" is not created, which makes this write fail.
    const std::string unwritable = (folder / "missing" / "saved.png").string();
    std::vector<std::string> steps;
    image::Image seen;
    target->saveToFile(path, true, [&](bool written, const std::string& at) {
        steps.push_back(std::string(written ? "written " : "failed ") + at);
        // Decoding inside the step shows that the file is complete at that moment, not just by the
        // end of the test.
        seen = image::decodeImageFile(at);
    });
    target->saveToFile(unwritable, false, [&](bool written, const std::string& at) {
        steps.push_back(std::string(written ? "written " : "failed ") + at);
    });
    // Drawing after the save does not reach the saved file.
    target->beginWithClear(1, 0, 0, 1);
    target->end();
    // Executes the saves and the red clear in the order they were recorded, so the saves still see
    // the blue dab.
    renderer_->flushNow();
    ASSERT_TRUE(renderer_->waitForPendingSaves());
    // The steps run in the order of the requests, the failed one included.
    EXPECT_EQ(steps, (std::vector<std::string>{"written " + path, "failed " + unwritable}));
    EXPECT_EQ(renderer_->pendingSaves(), 0u);
    ASSERT_EQ(seen.width(), 64);
    // The target holds premultiplied colour and the PNG straight colour: the dab's blue of about
    // 161 at alpha 161 becomes 255 before the bytes can be compared.
    pixels.unpremultiply();
    EXPECT_EQ(seen.bytes(), pixels.bytes());
    // Neither save may leave a temporary file beside the finished one.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "saved.png");
    std::filesystem::remove_all(folder);
}

// The same queue without its scissors: each command's triangles as they are.
render::RenderQueue uncut(const render::RenderQueue& queue) {
    // Each index is resolved to its vertex and numbered anew from 0, so a quad with 6 indices
    // becomes 6 vertices with indices 0 to 5. Commands of other kinds are dropped. The new indices
    // have 16 bits, which limits a command to 65536 of them.
    render::RenderQueue copy;
    for (const render::Command& command : queue.commands()) {
        if (command.kind != render::Command::Kind::Triangles) continue;
        std::vector<render::Vertex> vertices;
        std::vector<uint16_t> indices;
        for (uint32_t i = 0; i < command.indexCount; ++i) {
            vertices.push_back(queue.vertices()[queue.indices()[command.firstIndex + i]]);
            indices.push_back(static_cast<uint16_t>(i));
        }
        copy.addTriangles(command.texture, command.blend, vertices.data(),
                          static_cast<uint32_t>(vertices.size()), indices.data(),
                          static_cast<uint32_t>(indices.size()));
    }
    return copy;
}

TEST_F(NodesTest, ATargetDrawsOnlyOverWhatWasDrawnIntoItAndLooksTheSameAtAnyScale) {
    auto canvas = RenderTexture::create(40, 30);
    ASSERT_TRUE(canvas);
    // Target pixels are design points less this origin. The position below is a fraction off the
    // matching centre (27, 24), so that the picture falls between screen pixels when shown.
    canvas->setViewOrigin(Vec2(7, 9));
    canvas->setPosition(27.3f, 24.6f);
    EXPECT_TRUE(canvas->drawnPixels().size.empty());
    // Adds a layer to what the canvas already holds, so drawnPixels() grows from call to call.
    auto bake = [&](Color4B colour, Rect at) {
        auto dab = LayerColor::create(colour, at.size.width, at.size.height);
        dab->setPosition(at.origin);
        canvas->begin();
        canvas->visit(dab.get());
        canvas->end();
    };
    // Design (20.5, 14.25) to (25.5, 18.25) on whole pixels of the target.
    bake(Color4B(0, 90, 0, 120), Rect(20.5f, 14.25f, 5, 4));
    // Less the origin, the dab spans x 13.5 to 18.5 and y 5.25 to 9.25. Rounded outwards that is
    // 13 to 19 and 5 to 10, hence 6 by 5.
    EXPECT_EQ(canvas->drawnPixels(), Rect(13, 5, 6, 5));
    bake(Color4B(200, 0, 0, 255), Rect(24, 16, 3, 3));
    // The new dab covers x 17 to 20 and y 7 to 10; joined with the old box this gives x 13 to 20
    // and y 5 to 10.
    EXPECT_EQ(canvas->drawnPixels(), Rect(13, 5, 7, 5));
    // Baked through a shape: only inside the shape's box.
    auto shape = LayerColor::create(Color4B(255, 255, 255, 255), 2, 2);
    shape->setPosition(30, 30);
    auto wide = LayerColor::create(Color4B(0, 0, 255, 255), 40, 30);
    // Covers the whole target, so without the shape the box would become 40 by 30. The shape's x
    // 23 to 25 and y 21 to 23 stretch it to 12 by 18 instead.
    wide->setPosition(7, 9);
    canvas->addThrough(wide.get(), shape.get());
    EXPECT_EQ(canvas->drawnPixels(), Rect(13, 5, 12, 18));
    auto copy = RenderTexture::create(40, 30);
    copy->copyFrom(canvas.get());
    EXPECT_EQ(copy->drawnPixels(), canvas->drawnPixels());

    // Cut to those pixels (and a texel round them), the picture is the
    // whole quad's, magnified, minified or moved by a fraction of a pixel.
    for (const AffineTransform& view :
         {AffineTransform(), AffineTransform::scaling(1.25f, 1.25f), AffineTransform::scaling(0.8f, 0.8f),
          AffineTransform::translation(0.4f, 0.7f).concat(AffineTransform::scaling(1.6f, 1.6f))}) {
        render::RenderQueue queue;
        // An opaque ground that is not black, so that a wrongly cut edge shows as a difference in
        // the blended pixels.
        auto ground = LayerColor::create(Color4B(30, 60, 90, 255), 64, 64);
        ground->visit(queue, AffineTransform(), 0);
        canvas->visit(queue, AffineTransform(), 0);
        renderer_->drawFrame(queue, view, kWidth, kHeight);
        const image::Image cut = renderer_->readFramebuffer(0, 0, kWidth, kHeight);
        render::RenderQueue whole = uncut(queue);
        // Fewer commands prove that uncut() took something out; otherwise the comparison below
        // would set a picture against itself.
        ASSERT_LT(whole.commands().size(), queue.commands().size());
        renderer_->drawFrame(whole, view, kWidth, kHeight);
        EXPECT_EQ(cut.bytes(), renderer_->readFramebuffer(0, 0, kWidth, kHeight).bytes()) << view.a;
    }

    // Cleared to transparent: nothing; to a colour: all of it.
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->end();
    EXPECT_TRUE(canvas->drawnPixels().size.empty());
    canvas->beginWithClear(0, 0, 0, 1);
    canvas->end();
    // Black at alpha 1 counts as drawn although it has no colour: the alpha of the clear makes the
    // difference.
    EXPECT_EQ(canvas->drawnPixels(), Rect(0, 0, 40, 30));
    render::RenderQueue queue;
    canvas->visit(queue, AffineTransform(), 0);
    EXPECT_EQ(queue.commands().size(), 1u);  // not cut at all
}

TEST_F(NodesTest, ASaveAfterDrawingReadsTheTargetWithTheNextExecutionOnly) {
    auto target = RenderTexture::create(64, 64);
    ASSERT_TRUE(target);
    auto dab = LayerColor::create(Color4B(0, 0, 255, 255), 4, 4);
    target->begin();
    target->visit(dab.get());
    target->end();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lk_target_later_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "later.png").string();
    bool written = false;
    target->saveToFileAfterDrawing(path, true, [&](bool ok, const std::string&) { written = ok; });
    renderer_->flushNow();  // the drawing
    // The first flush only draws and leaves the save unstarted; the read-back belongs to the
    // second one.
    EXPECT_EQ(renderer_->pendingSaves(), 0u);
    renderer_->flushNow();  // the read-back
    ASSERT_TRUE(renderer_->waitForPendingSaves());
    EXPECT_TRUE(written);
    const image::Image saved = image::decodeImageFile(path);
    // Images count rows from the top and the design from the bottom, so design row 1 is image row
    // 63 - 1 = 62.
    EXPECT_EQ(saved.pixelAt(1, 62), Color4B(0, 0, 255, 255));
    EXPECT_EQ(saved.pixelAt(10, 62).a, 0);
    std::filesystem::remove_all(folder);
}

TEST_F(NodesTest, EndingTheDeviceRightAfterSavesStillWritesEveryFileWhole) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lk_target_end_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Lives outside the block because the steps refer to it and may still be held by the renderer
    // once the target is gone.
    int steps = 0;
    {
        auto target = RenderTexture::create(256, 256);
        ASSERT_TRUE(target);
        target->beginWithClear(0, 0, 1, 1);
        target->end();
        for (int i = 0; i < 4; ++i)
            target->saveToFile((folder / (std::to_string(i) + ".png")).string(), false,
                               [&](bool, const std::string&) { ++steps; });
        // Executes the clear and the read-backs, so that the writer has the pixels and no longer
        // needs the target, which ends with this block.
        renderer_->flushNow();
    }
    renderer_.reset();  // the writer finishes its queue; the steps are dropped
    // How many steps ran before the end depends on timing, so only the upper bound is checked; the
    // files below are what must be there.
    EXPECT_LE(steps, 4);
    for (int i = 0; i < 4; ++i) {
        auto saved = image::decodeImageFile((folder / (std::to_string(i) + ".png")).string());
        // Stops at a file that did not decode to the right size, before a pixel outside it is
        // asked for.
        ASSERT_EQ(saved.width(), 256) << i;
        EXPECT_EQ(saved.pixelAt(255, 255), Color4B(0, 0, 255, 255)) << i;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(NodesTest, TargetVisitingItsOwnTreeSkipsItsOwnPicture) {
    auto root = scene::Node::create();
    auto target = RenderTexture::create(64, 64);
    target->setPosition(32, 32);
    root->addChild(target);
    root->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 8, 8));
    target->beginWithClear(0, 0, 0, 0);
    // The target is itself a child of `root`. Drawing its picture here would sample the texture
    // being drawn into, which GL leaves undefined, so the visit has to pass over it and still bake
    // the red layer.
    target->visit(root.get());
    target->end();
    renderer_->flushNow();
    auto image = drawNode(root.get());
    EXPECT_EQ(at(image, 4, 4), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(image, 20, 20), kBlack);
}

TEST_F(NodesTest, AdditiveParticlesBrightenWhatIsBelow) {
    auto root = scene::Node::create();
    root->addChild(LayerColor::create(Color4B(100, 0, 0, 255), 64, 64));
    auto flower = ParticleFlower::create();
    EXPECT_TRUE(flower->isBlendAdditive());
    flower->setTexture(solid(4, 4, Color4B(255, 255, 255, 255)));
    flower->startColor = Color4F(0, 0.5f, 0, 1);
    flower->startColorVar = Color4F(0, 0, 0, 0);
    // Without speed the particles stay at the emitter, and with the variances at 0 they are alike,
    // so the centre pixel is sure to be covered.
    flower->speed = flower->speedVar = 0;
    flower->startSize = 16;
    flower->startSizeVar = 0;
    flower->setPosition(32, 32);
    flower->setEmissionRate(100);
    root->addChild(flower);
    // A rate of 100 a second over 0.05 seconds is about 5 particles.
    flower->update(0.05f);
    ASSERT_GT(flower->getParticleCount(), 0);
    auto image = drawNode(root.get());
    Color4B p = at(image, 32, 32);
    // The particles carry no red, so adding leaves the 100 below untouched, while ordinary
    // blending of opaque particles would have covered it. The ground has no green, so what is
    // found there comes from the particles.
    EXPECT_EQ(p.r, 100);
    EXPECT_GT(p.g, 100);
}

TEST_F(NodesTest, SheetLoadsOnceGivesFramesOfRightSizeAndPixelsAndUnloads) {
    auto dir = std::filesystem::temp_directory_path() / ("lk_sheet_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Left half red, right half blue: a frame cut from the wrong place shows the wrong colour.
    image::Image page(8, 4, Color4B(255, 0, 0, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) page.setPixel(x, y, Color4B(0, 0, 255, 255));
    image::writeFileAtomically((dir / "s.png").string(), image::encodePng(page));
    std::ofstream((dir / "s.plist").string()) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>Red.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{4,4}</string></dict>
<key>Blue.png</key><dict><key>frame</key><string>{{4,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{4,4}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>s.png</string>
<key>size</key><string>{8,4}</string></dict></dict></plist>)";
    // Breaks off inside a key, so the parser meets the end of the file with elements still open.
    std::ofstream((dir / "bad.plist").string()) << "<plist><dict><key>frames</key><dict><key>X";
    auto& cache = SpriteFrameCache::shared();
    std::string plist = (dir / "s.plist").string();
    ASSERT_TRUE(cache.addSpriteFramesWithFile(plist));
    // Loading the same sheet again succeeds and leaves the count at two frames.
    ASSERT_TRUE(cache.addSpriteFramesWithFile(plist));
    EXPECT_EQ(cache.size(), 2u);
    auto blue = Sprite::createWithSpriteFrameName("Blue.png");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->getContentSize(), Size(4, 4));
    blue->setPosition(2, 2);
    // The 4 by 4 sprite centred at (2, 2) covers 0..4 on both axes. Blue here means that the
    // frame's x offset of 4 on the page was used.
    EXPECT_EQ(at(drawNode(blue.get()), 1, 1), Color4B(0, 0, 255, 255));
    cache.removeSpriteFramesFromFile(plist);
    EXPECT_EQ(cache.getSpriteFrameByName("Blue.png"), nullptr);
    for (const char* broken : {"bad.plist", "missing.plist"}) {
        // A new capture for each file, so a message from the first cannot pass for one from the
        // second.
        LogCapture log;
        EXPECT_FALSE(cache.addSpriteFramesWithFile((dir / broken).string(), (dir / "s.png").string()))
            << broken;
        EXPECT_FALSE(log.lines().empty()) << broken;
    }
    LogCapture log;
    // The plist is good this time and only the texture is missing. The sheet was removed above, so
    // this is a fresh load and not an answer from the cache.
    EXPECT_FALSE(cache.addSpriteFramesWithFile(plist, (dir / "nope.png").string()));
    EXPECT_FALSE(log.lines().empty());
    std::filesystem::remove_all(dir);
}

TEST_F(NodesTest, ResolutionPoliciesPlaceTheDesignArea) {
    struct Case {
        int w, h;
        director::ResolutionPolicy policy;
        int left, right;  // framebuffer columns covered by the design area's white
    } cases[] = {
        {64, 48, director::ResolutionPolicy::FixedHeight, 0, 63},
        {64, 36, director::ResolutionPolicy::ShowAll, 8, 55},      // 16:9: bars left and right
        {60, 48, director::ResolutionPolicy::FixedHeight, 0, 59},  // 5:4: 960 of 1024 shown
    };
    for (const Case& c : cases) {
        auto& director = director::Director::instance();
        // Starts each case from a clean director, so no frame size or policy carries over from the
        // case before.
        director.reset();
        director.setFrameSize(c.w, c.h);
        // ShowAll takes the smaller scale: 36 / 768 makes 1024 points 48 pixels wide, which leaves
        // bars of 8 in a frame of 64. FixedHeight at 60 by 48 scales by 1 / 16, so the area is 64
        // wide and loses 2 pixels on each side.
        director.setDesignResolution(1024, 768, c.policy);
        auto layer = LayerColor::create(Color4B(255, 255, 255, 255), 1024, 768);
        render::RenderQueue queue;
        layer->visit(queue, AffineTransform(), 0);
        renderer_->drawFrame(queue, director.getViewTransform(), c.w, c.h);
        auto image = renderer_->readFramebuffer(0, 0, c.w, c.h);
        int y = c.h / 2;
        EXPECT_EQ(image.pixelAt(c.left, y).r, 255) << c.w << "x" << c.h;
        EXPECT_EQ(image.pixelAt(c.right, y).r, 255) << c.w << "x" << c.h;
        // The pixel next to the area is looked at only where a bar exists; at column 0 there is
        // nothing to its left.
        if (c.left > 0) {
            EXPECT_EQ(image.pixelAt(c.left - 1, y).r, 0) << c.w << "x" << c.h;
        }
        if (c.right < c.w - 1) {
            EXPECT_EQ(image.pixelAt(c.right + 1, y).r, 0) << c.w << "x" << c.h;
        }
    }
    // The director is shared, so the last case's frame and design size must not reach the next
    // test.
    director::Director::instance().reset();
}
