// The drawing cache against drawing in place: the same pixels and the same
// vertex count, a redraw of its target exactly when a covered node would
// draw something else (only in the box of the change where that is
// small), and drawing in place where it cannot stand in.
#include <gtest/gtest.h>

#include <functional>

#include "engine/director/director.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/drawing_cache.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/render_texture.h"
#include "engine/scene/node.h"
#include "tests/engine/nodes/nodes_gl_fixture.h"

using namespace lk;
using namespace lk::nodes;

namespace {

// A screen of 64 x 64: opaque white, a half-transparent blue square, a
// render target holding paint, and strokes, all covered; a red square of
// its own above them.
struct Picture {
    RefPtr<scene::Node> root = scene::Node::create();
    LayerColor* white = nullptr;
    LayerColor* square = nullptr;
    RenderTexture* canvas = nullptr;
    DrawNode* strokes = nullptr;
    LayerColor* above = nullptr;
    RefPtr<DrawingCache> cache;

    Picture() {
        auto add = [this](RefPtr<scene::Node> node, int z) {
            root->addChild(node, z);
            return node.get();
        };
        white = static_cast<LayerColor*>(add(LayerColor::create(Color4B(255, 255, 255, 255), 64, 64), 0));
        square = static_cast<LayerColor*>(add(LayerColor::create(Color4B(0, 0, 128, 128), 20, 20), 0));
        square->setPosition(10, 10);
        RefPtr<RenderTexture> target = RenderTexture::create(64, 64);
        canvas = target.get();
        canvas->setPosition(32, 32);
        add(target, 0);
        strokes = static_cast<DrawNode*>(add(DrawNode::create(), 1));
        above = static_cast<LayerColor*>(add(LayerColor::create(Color4B(255, 0, 0, 255), 8, 8), 2));
        above->setPosition(50, 50);
        cache = DrawingCache::create({white, square, canvas, strokes});
    }
    void paint(Color4B colour, float x) {
        auto dab = LayerColor::create(colour, 6, 6);
        dab->setPosition(x, 40);
        canvas->begin();
        canvas->visit(dab.get());
        canvas->end();
    }
};

class DrawingCacheTest : public lk::testing::NodesGlTest {
protected:
    void SetUp() override {
        NodesGlTest::SetUp();
        if (IsSkipped()) return;
        director::Director& director = director::Director::instance();
        director.reset();
        director.setFrameSize(kWidth, kHeight);
        director.setDesignResolution(kWidth, kHeight, director::ResolutionPolicy::ShowAll);
    }
    void TearDown() override {
        director::Director::instance().reset();
        NodesGlTest::TearDown();
    }
    struct Frame {
        image::Image pixels;
        uint32_t vertices = 0;
    };
    Frame frame(scene::Node* root) {
        render::RenderQueue queue;
        root->visit(queue, AffineTransform(), 0);
        gl::FrameStats stats =
            renderer_->drawFrame(queue, director::Director::instance().getViewTransform(), kWidth, kHeight);
        return {renderer_->readFramebuffer(0, 0, kWidth, kHeight), stats.vertices};
    }
    // The frame with the cache and without it: the same pixels and count.
    void expectSameAsInPlace(Picture& picture, const char* step) {
        picture.root->setSubtreeDrawer(picture.cache);
        Frame cached = frame(picture.root.get());
        picture.root->setSubtreeDrawer(nullptr);
        Frame inPlace = frame(picture.root.get());
        picture.root->setSubtreeDrawer(picture.cache);
        EXPECT_EQ(cached.pixels.bytes(), inPlace.pixels.bytes()) << step;
        EXPECT_EQ(cached.vertices, inPlace.vertices) << step;
    }
};

TEST_F(DrawingCacheTest, DrawsWhatInPlaceDrawsAndRedrawsOnlyWhenACoveredNodeChanges) {
    Picture picture;
    picture.paint(Color4B(0, 200, 0, 255), 40);
    picture.strokes->drawSegment(Vec2(5, 55), Vec2(30, 55), 3, Color4F(1, 0.5f, 0, 1));
    enum Outcome { Redraw, Hit, InPlace };
    struct Step {
        const char* name;
        std::function<void()> change;
        Outcome outcome;
    };
    // A member that changed this frame or the last is left out of the
    // picture (here the strokes, last of the run, draw after it).
    auto stroke = [&] { picture.strokes->drawSegment(Vec2(5, 5), Vec2(5, 30), 2, Color4F(0, 0, 0, 1)); };
    const Step steps[] = {
        {"first frame: everything is new", [] {}, InPlace},
        {"second frame", [] {}, InPlace},
        {"all still", [] {}, Redraw},
        {"still", [] {}, Hit},
        {"a node outside the run moved", [&] { picture.above->setPosition(40, 50); }, Hit},
        {"strokes drawn: they go after a picture without them", stroke, Redraw},
        {"strokes drawn again", stroke, Hit},
        {"and again", stroke, Hit},
        {"the strokes stand still", [] {}, Hit},
        {"the whole picture again", [] {}, Redraw},
        {"still", [] {}, Hit},
        {"paint baked into the covered target", [&] { picture.paint(Color4B(200, 0, 200, 255), 20); },
         Redraw},
        {"still", [] {}, Hit},
        {"still", [] {}, Redraw},
        {"a covered node moved and faded",
         [&] {
             picture.square->setPosition(12, 10);
             picture.square->setOpacity(90);
         },
         Redraw},
        {"still", [] {}, Hit},
        {"still", [] {}, Redraw},
        {"a covered node hidden", [&] { picture.square->setVisible(false); }, Redraw},
        {"still", [] {}, Hit},
        {"still: a node that draws nothing rejoins without a redraw", [] {}, Hit},
        {"the hidden node shown again", [&] { picture.square->setVisible(true); }, Hit},
        {"still", [] {}, Hit},
        {"still: it rejoins the picture", [] {}, Redraw},
        {"still", [] {}, Hit},
    };
    for (const Step& step : steps) {
        step.change();
        const uint64_t redraws = picture.cache->redraws(), hits = picture.cache->hits(),
                       inPlace = picture.cache->inPlace();
        expectSameAsInPlace(picture, step.name);
        EXPECT_EQ(picture.cache->redraws() - redraws, step.outcome == Redraw ? 1u : 0u) << step.name;
        EXPECT_EQ(picture.cache->hits() - hits, step.outcome == Hit ? 1u : 0u) << step.name;
        EXPECT_EQ(picture.cache->inPlace() - inPlace, step.outcome == InPlace ? 1u : 0u) << step.name;
    }
    EXPECT_EQ(at(frame(picture.root.get()).pixels, 42, 42), Color4B(0, 200, 0, 255));
}

TEST_F(DrawingCacheTest, DrawsOthersInTheRunAfterThePictureOnlyWhereTheyStandClearOfIt) {
    Picture picture;
    picture.strokes->drawSegment(Vec2(0, 2), Vec2(30, 2), 3, Color4F(0, 0, 1, 1));
    picture.root->setSubtreeDrawer(picture.cache);
    // Between the canvas and the strokes: clear of the strokes, it is drawn
    // after the picture, which stays the same while it moves.
    auto between = LayerColor::create(Color4B(0, 0, 255, 255), 4, 4);
    between->setPosition(50, 20);
    picture.root->addChild(between, 0);
    for (int f = 0; f < 3; ++f) expectSameAsInPlace(picture, "settling");
    const uint64_t redraws = picture.cache->redraws();
    between->setPosition(52, 20);
    expectSameAsInPlace(picture, "moved, clear of the strokes");
    EXPECT_EQ(picture.cache->redraws(), redraws);
    // Under the strokes: its box is drawn again from a picture of what is
    // under it (made once), then it and the strokes, cut to the box.
    between->setPosition(10, 0);
    const uint64_t redos = picture.cache->redos();
    expectSameAsInPlace(picture, "under the strokes");
    expectSameAsInPlace(picture, "under the strokes, still");
    EXPECT_EQ(picture.cache->redraws(), redraws + 1);
    EXPECT_EQ(picture.cache->redos(), redos + 2);

    // A capture of the tree into a target draws the nodes themselves.
    const uint64_t before = picture.cache->redraws() + picture.cache->hits() + picture.cache->inPlace();
    auto shot = RenderTexture::create(64, 64);
    shot->begin();
    shot->visit(picture.root.get());
    shot->end();
    renderer_->flushNow();
    EXPECT_EQ(picture.cache->redraws() + picture.cache->hits() + picture.cache->inPlace(), before);
    EXPECT_EQ(renderer_->readTarget(shot->target()).pixelAt(54, 63 - 54), Color4B(255, 0, 0, 255));
}

TEST_F(DrawingCacheTest, RedrawsTheBoxOfAChangeUnderLaterMembersOrDrawsThemInPlace) {
    enum Outcome { Redo, InPlaceFromIt, AllInPlace };
    struct Case {
        const char* name;
        std::function<void(Picture&)> change;
        Outcome outcome;
    } cases[] = {
        {"the square moves under the strokes", [](Picture& p) { p.square->setPosition(11, 10); }, Redo},
        {"the square fades under the strokes and the paint",
         [](Picture& p) { p.square->setOpacity(static_cast<uint8_t>(p.square->getOpacity() - 30)); }, Redo},
        {"the square moves under the strokes while a node clear of everything after it comes far away",
         [](Picture& p) {
             p.square->setPosition(11, 10);
             auto far = LayerColor::create(Color4B(0, 0, 255, 255), 8, 8);
             far->setPosition(54, 54);
             p.root->addChild(far, 0);  // after the canvas, before the strokes
         },
         Redo},
        {"the square grows over more than half the screen",
         [](Picture& p) { p.square->setContentSize(Size(50, 50)); }, InPlaceFromIt},
        {"the first node of the run changes", [](Picture& p) { p.white->setColor(Color3B(250, 250, 240)); },
         AllInPlace},
    };
    // At the design's own scale and magnified to a fraction of a pixel.
    for (float design : {64.0f, 52.0f}) {
        director::Director::instance().setDesignResolution(design, design,
                                                           director::ResolutionPolicy::ShowAll);
        for (const Case& c : cases) {
            Picture picture;
            picture.paint(Color4B(0, 200, 0, 200), 24);
            picture.paint(Color4B(0, 0, 90, 90), 27);
            picture.strokes->drawSegment(Vec2(5, 15), Vec2(35, 15), 3, Color4F(1, 0.5f, 0, 1));
            picture.strokes->drawSegment(Vec2(20, 5), Vec2(20, 45), 2, Color4F(0.2f, 0.2f, 0.2f, 0.6f));
            for (int f = 0; f < 3; ++f) expectSameAsInPlace(picture, "settling");
            const uint64_t redos = picture.cache->redos(), inPlace = picture.cache->inPlace(),
                           boxed = picture.cache->boxRedraws();
            c.change(picture);
            for (int f = 0; f < 2; ++f) expectSameAsInPlace(picture, c.name);
            EXPECT_EQ(picture.cache->redos() - redos, c.outcome == Redo ? 2u : 0u) << c.name << " " << design;
            EXPECT_EQ(picture.cache->inPlace() - inPlace, c.outcome == AllInPlace ? 2u : 0u)
                << c.name << " " << design;
            for (int f = 0; f < 3; ++f) expectSameAsInPlace(picture, "still again");
            EXPECT_EQ(picture.cache->redos() - redos, c.outcome == Redo ? 2u : 0u) << c.name << " " << design;
            // A small change leaves and rejoins the pictures in its box alone.
            if (c.outcome == Redo) {
                EXPECT_GE(picture.cache->boxRedraws() - boxed, 2u) << c.name << " " << design;
            }
        }
    }
}

}  // namespace
