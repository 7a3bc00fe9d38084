// A colouring screen on the scripted platform: the screen's sheet from the
// built resource folder, and picture 16's files replaced by small shapes of
// the test's own, in front of the search path, so that hit tests and
// saved sizes are known exactly. `SceneLukiraVectorProbe` reads the
// screen's members. Main thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/base/color.h"
#include "engine/director/director.h"
#include "engine/image/image.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_codec.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/menu_item_toggle.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame_cache.h"
#include "engine/render/render_device.h"
#include "engine/storage/file_utils.h"
#include "scenes/colouring/scene_lukira_vector.h"
#include "scenes/custom_var.h"
#include "tests/scenes/screen_probe.h"
#include "tests/support/game_fixture.h"

class SceneLukiraVectorProbe : public ScreenProbe<SceneLukiraVector> {
public:
    using ScreenProbe::s;  // the screen itself, for its public calls
    using ScreenProbe::ScreenProbe;
    std::vector<lk::nodes::Sprite*>& tools() { return s->tools; }
    std::vector<lk::Vec2>& toolHomes() { return s->toolHomes; }
    std::vector<lk::nodes::Sprite*>& crayons() { return s->crayons; }
    lk::nodes::Sprite* eraser() { return s->eraser; }
    lk::nodes::Sprite* crayonBoxBack() { return s->crayonBoxBack; }
    lk::nodes::Sprite* crayonBoxFront() { return s->crayonBoxFront; }
    lk::nodes::Sprite* eraserCap() { return s->eraserCap; }
    lk::nodes::LayerColor* whiteLayer() { return s->whiteLayer; }
    std::vector<lk::nodes::Sprite*>& partSprites() { return s->partSprites; }
    std::vector<lk::nodes::ClippingNode*>& partClips() { return s->partClips; }
    std::vector<lk::nodes::ClippingNode*>& partFillClips() { return s->partFillClips; }
    std::vector<lk::nodes::DrawNode*>& partStrokes() { return s->partStrokes; }
    std::vector<lk::nodes::RenderTexture*>& partCanvases() { return s->partCanvases; }
    std::vector<lk::nodes::Sprite*>& whiteTiles() { return s->whiteTiles; }
    lk::nodes::ClippingNode* backgroundFillClip() { return s->backgroundFillClip; }
    lk::nodes::DrawNode* backgroundStrokes() { return s->backgroundStrokes; }
    lk::scene::Layer* backgroundPatternLayer() { return s->backgroundPatternLayer; }
    std::vector<lk::scene::Layer*>& partPatternLayers() { return s->partPatternLayers; }
    lk::nodes::RenderTexture* backgroundCanvas() { return s->backgroundCanvas; }
    lk::nodes::Sprite* savedBackground() { return s->savedBackground; }
    lk::nodes::Sprite* savedFigure() { return s->savedFigure; }
    lk::nodes::Sprite* lineArt() { return s->lineArt; }
    lk::nodes::Sprite* brush() { return s->brush; }
    lk::nodes::Sprite* crayonCap() { return s->crayonCap; }
    lk::nodes::Menu* menu() { return s->menu; }
    lk::nodes::MenuItemImage* backButton() { return s->backButton; }
    lk::nodes::MenuItemImage* captureButton() { return s->captureButton; }
    lk::nodes::MenuItemToggle* crayonToggle() { return s->crayonToggle; }
    lk::nodes::ParticleSystem* sparkles() { return s->sparkles; }
    lk::nodes::LayerColor* snapshotCover() { return s->snapshotCover; }
    lk::nodes::MenuItemImage* undoButton() { return s->undoButton; }
    size_t undoStepCount() const { return s->undoSteps.size(); }
    // The canvas that step `n` (0: the oldest kept) changed.
    lk::nodes::RenderTexture* undoStepCanvas(size_t n) const { return s->undoSteps[n].canvas; }
    bool finished() const { return s->paintProgress.finished(); }
    bool freeze() const { return s->freeze; }
    bool patternMode() const { return s->patternMode; }
    bool hasChanges() const { return s->hasChanges; }
    bool backgroundChosen() const { return s->backgroundChosen; }
    int selectedPart() const { return s->selectedPart; }
    int currentTool() const { return s->currentTool; }
    int trackedTouchId() const { return s->trackedTouchId; }
    lk::nodes::RenderTexture* celebrationFigure() { return s->celebrationFigure; }
};

class CanvasTest : public GameFixture {
protected:
    static constexpr int kPicture = 16;  // eight parts
    // Part shapes (width, height) of the fixture picture, centred at the catalogue points.
    static constexpr int kPartWidth = 100, kPartHeight = 100;
    static constexpr int kLineArtWidth = 300, kLineArtHeight = 500;

    void SetUp() override {
        GameFixture::SetUp();
        if (resourceFolder().empty()) GTEST_SKIP() << "the resource folder is not built";
        CustomVar::doTransition = 0;
        writePictureFixture();
    }

    // Part 1: columns 0-19 entirely zero, 20-29 (0, 0, 0, 1), the rest opaque.
    // Part 3: 250 x 120. The others: 100 x 100 opaque. Outline 300 x 500.
    void writePictureFixture() {
        const std::filesystem::path gfx = dir / "res" / "gfx" / ("Art" + std::to_string(kPicture));
        std::filesystem::create_directories(gfx);
        for (int part = 1; part <= CustomVar::totalParts[kPicture]; ++part) {
            lk::image::Image image(part == 3 ? 250 : kPartWidth, part == 3 ? 120 : kPartHeight,
                                   lk::Color4B(255, 255, 255, 255));
            if (part == 1)
                for (int y = 0; y < kPartHeight; ++y)
                    for (int x = 0; x < 30; ++x)
                        image.setPixel(x, y, x < 20 ? lk::Color4B(0, 0, 0, 0) : lk::Color4B(0, 0, 0, 1));
            writePng(gfx / (std::to_string(part) + ".png"), image);
        }
        lk::image::Image outline(kLineArtWidth, kLineArtHeight);
        for (int x = 0; x < kLineArtWidth; ++x) outline.setPixel(x, 0, lk::Color4B(0, 0, 0, 255));
        writePng(gfx / "LineArt.png", outline);
        lk::storage::FileUtils::instance().addSearchPath((dir / "res").string(), true);
    }

    static void writePng(const std::filesystem::path& path, const lk::image::Image& image) {
        ASSERT_TRUE(lk::image::writeFileAtomically(path.string(), lk::image::encodePng(image)));
    }

    SceneLukiraVectorProbe open(int picture = kPicture) {
        CustomVar::selected = picture;
        lk::director::Director::instance().runWithScene(SceneLukiraVector::scene().get());
        return SceneLukiraVectorProbe(static_cast<SceneLukiraVector*>(runningLayer()));
    }

    void TearDown() override {
        // Saves still being written finish while their screen is there.
        lk::render::renderDevice().waitForPendingSaves();
        GameFixture::TearDown();
    }

    // One frame: time advances, the queued drawing is carried out, and the
    // files it saves are waited for, so their steps run at this frame's pump.
    void frame() {
        step(1.0f / 60.0f);
        lk::render::renderDevice().flushNow();
        lk::render::renderDevice().waitForPendingSaves();
    }
    void frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) frame();
    }
    // Frames until another screen than the canvas runs. Leaving ends once
    // the chooser's pictures, decoded on worker threads, are in, so the
    // number of frames varies; false when that takes over ten seconds.
    bool framesUntilLeft() {
        // A guard against a screen that never leaves, not a time limit: a
        // sanitizer build on a busy machine takes many seconds to save.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (dynamic_cast<SceneLukiraVector*>(runningLayer())) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::string writable(const std::string& name) const { return (dir / "data" / name).string(); }

    // A point inside part `k`'s box that no earlier part's box holds (and, in
    // the first part, right of its transparent columns), so that a touch there
    // hits part k.
    static lk::Vec2 pointOnlyIn(SceneLukiraVectorProbe& canvas, size_t k) {
        lk::Rect box = canvas.partSprites()[k]->getBoundingBox();
        const float left = box.minX() + (k == 0 ? 35 : 5);
        for (float y = box.minY() + 5; y < box.maxY() - 5; y += 5)
            for (float x = left; x < box.maxX() - 5; x += 5) {
                bool earlier = false;
                for (size_t j = 0; j < k; ++j)
                    earlier = earlier || canvas.partSprites()[j]->getBoundingBox().containsPoint({x, y});
                if (!earlier) return lk::Vec2(x, y);
            }
        ADD_FAILURE() << "no point of its own in part " << k;
        return box.origin;
    }

    // Whether `sprite` shows the sheet frame `name` (the last path component).
    static bool shows(lk::nodes::Sprite* sprite, const std::string& name) {
        auto* frame =
            lk::nodes::SpriteFrameCache::shared().getSpriteFrameByName(name.substr(name.rfind('/') + 1));
        return frame && sprite->getTexture() == frame->getTexture() &&
               sprite->getTextureRect() == frame->getRect();
    }
};
