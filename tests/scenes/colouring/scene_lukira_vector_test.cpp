// The colouring screen's layout and tools.
#include <algorithm>

#include "engine/input/event_dispatcher.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "tests/scenes/canvas_fixture.h"

using lk::Vec2;

namespace {

int childIndex(lk::scene::Node* parent, lk::scene::Node* child) {
    const auto& children = parent->getChildren();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == child) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST_F(CanvasTest, OpensWithoutWorkFilesOnWhiteWithCrayon11OutAndColourCrayons) {
    SceneLukiraVectorProbe canvas = open();
    EXPECT_EQ(canvas.s->getTag(), 1);
    EXPECT_EQ(canvas.savedBackground(), nullptr);
    EXPECT_EQ(canvas.savedFigure(), nullptr);
    EXPECT_FALSE(canvas.freeze());
    EXPECT_EQ(canvas.currentTool(), 11);
    ASSERT_EQ(canvas.tools().size(), 17u);
    for (int k = 0; k < 17; ++k) {
        Vec2 expected = canvas.toolHomes()[k] - Vec2(k == 11 ? 50.0f : 0.0f, 0);
        EXPECT_EQ(canvas.tools()[k]->getPosition(), expected) << k;
    }
    for (int k = 0; k < 12; ++k) EXPECT_EQ(canvas.toolHomes()[k], Vec2(1010, 61.0f + 48.0f * k));
    EXPECT_TRUE(shows(canvas.crayons()[0], "SceneLukira/CrayonWarna01Merah.png"));
    EXPECT_TRUE(shows(canvas.crayons()[11], "SceneLukira/CrayonWarna12CoklatTua.png"));
    EXPECT_EQ(canvas.toolHomes()[12], Vec2(1016, 89));
    EXPECT_EQ(canvas.crayonToggle()->getSelectedIndex(), 0u);
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992, 562));
}

// On a 5:4 screen (960 units shown) the whole tray stands 64 units further
// left, at the visible edge, slides away from there and comes back to it.
TEST_F(CanvasTest, NarrowScreenMovesTheTrayToTheVisibleRightEdge) {
    GlobalVar::winSize = {960, 768};
    GlobalVar::relativeSize = {-32, 0};
    SceneLukiraVectorProbe canvas = open();
    for (int k = 0; k < 12; ++k) EXPECT_EQ(canvas.toolHomes()[k], Vec2(1010 - 64, 61.0f + 48.0f * k));
    EXPECT_EQ(canvas.toolHomes()[12], Vec2(1016 - 64, 89));
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992 - 64, 562));
    const Vec2 inPart = CustomVar::ArtPerawat[6];  // part 7
    touchDown(inPart.x, inPart.y);
    touchMove(inPart.x + 5, inPart.y);
    step(0.6f);
    EXPECT_EQ(canvas.tools()[0]->getPosition(), Vec2(1010 - 64 + 250, 61));
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992 - 64 + 250, 562));
    touchUp(inPart.x + 5, inPart.y);
    step(0.6f);
    EXPECT_EQ(canvas.tools()[0]->getPosition(), Vec2(1010 - 64, 61));
    EXPECT_EQ(canvas.tools()[11]->getPosition(), Vec2(1010 - 64 - 50, 589));
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992 - 64, 562));
    // A tap on crayon 0 where it shows at this width picks it.
    tap(1010 - 64 - 70, 61);
    step(0.3f);
    EXPECT_EQ(canvas.currentTool(), 0);
}

// Every tool can be picked with a child's fingertip: somewhere on screen is
// a 44 x 44 square where every point picks that tool and no other (the
// toggle's menu first, then the tools from the eraser down, as a touch is
// answered).
TEST_F(CanvasTest, EveryToolHasAFingertipSquareOfItsOwn) {
    SceneLukiraVectorProbe canvas = open();
    constexpr int kToggle = 99;
    auto picked = [&](Vec2 p) {
        if (canvas.crayonToggle()->getBoundingBox().containsPoint(p)) return kToggle;
        for (int k = 12; k >= 0; --k)
            if (canvas.tools()[k]->getBoundingBox().containsPoint(p)) return k;
        return -1;
    };
    std::vector<int> wanted{kToggle};
    for (int k = 0; k <= 12; ++k) wanted.push_back(k);
    for (int tool : wanted) {
        bool found = false;
        for (float y = 0; y + 44 <= 768 && !found; y += 1) {
            for (float x = 700; x + 44 <= 1024 && !found; x += 2) {
                bool all = true;
                for (float dy = 0; dy <= 44 && all; dy += 11)
                    for (float dx = 0; dx <= 44 && all; dx += 11) all = picked({x + dx, y + dy}) == tool;
                found = all;
            }
        }
        EXPECT_TRUE(found) << "tool " << tool;
    }
}

TEST_F(CanvasTest, NodesHaveTheirZOrdersTagsAndInsertionOrder) {
    SceneLukiraVectorProbe canvas = open();
    lk::scene::Node* layer = canvas.s;
    const size_t parts = canvas.partSprites().size();
    ASSERT_EQ(parts, 8u);
    ASSERT_EQ(canvas.whiteTiles().size(), 20u);
    EXPECT_EQ(canvas.whiteTiles()[0]->getPosition(), Vec2(-99.5f, 192));
    EXPECT_EQ(canvas.whiteTiles()[19]->getPosition(), Vec2(-99.5f + 137 * 9, 576));
    for (size_t n = 0; n < parts; ++n) {
        lk::nodes::Sprite* part = canvas.partSprites()[n];
        EXPECT_EQ(part->getTag(), 9);
        EXPECT_EQ(part->getLocalZOrder(), 2);
        EXPECT_EQ(part->getPosition(), CustomVar::ArtPerawat[n]);
        lk::nodes::ClippingNode* clip = canvas.partClips()[n];
        EXPECT_EQ(clip->getLocalZOrder(), 3);
        EXPECT_EQ(clip->getStencil(), part);
        EXPECT_EQ(clip->getAlphaThreshold(), 0.0f);
        // Inside the clip: canvas, strokes, pattern layer, all at z 2.
        ASSERT_EQ(clip->getChildrenCount(), 3u);
        EXPECT_EQ(clip->getChildren()[0].get(), canvas.partCanvases()[n]);
        EXPECT_EQ(clip->getChildren()[1].get(), canvas.partStrokes()[n]);
        EXPECT_EQ(canvas.partFillClips()[n]->getStencil(), canvas.partStrokes()[n]);
        for (const auto& child : clip->getChildren()) EXPECT_EQ(child->getLocalZOrder(), 2);
        // The part's canvas covers the part's box, no more.
        lk::Rect box = part->getBoundingBox(), shown = canvas.partCanvases()[n]->getBoundingBox();
        EXPECT_LE(shown.minX(), box.minX());
        EXPECT_GE(shown.maxX(), box.maxX());
        EXPECT_LT(shown.size.width, box.size.width + 2);
    }
    EXPECT_EQ(canvas.lineArt()->getPosition(), Vec2(512, 326));
    // Draw order among equal z-orders follows insertion.
    std::vector<lk::scene::Node*> zTwo;
    for (const auto& child : layer->getChildren())
        if (child->getLocalZOrder() == 2) zTwo.push_back(child.get());
    std::vector<lk::scene::Node*> expectedZTwo(canvas.partSprites().begin(), canvas.partSprites().end());
    expectedZTwo.push_back(canvas.lineArt());
    expectedZTwo.push_back(canvas.tools()[13]);  // box back
    for (int k = 0; k < 12; ++k) expectedZTwo.push_back(canvas.crayons()[k]);
    expectedZTwo.push_back(canvas.tools()[14]);  // box front
    expectedZTwo.push_back(canvas.eraser());
    expectedZTwo.push_back(canvas.tools()[16]);  // eraser cap
    EXPECT_EQ(zTwo, expectedZTwo);
    std::vector<lk::scene::Node*> zThree;
    for (const auto& child : layer->getChildren())
        if (child->getLocalZOrder() == 3) zThree.push_back(child.get());
    EXPECT_EQ(zThree, std::vector<lk::scene::Node*>(canvas.partClips().begin(), canvas.partClips().end()));
    EXPECT_EQ(childIndex(layer, canvas.whiteTiles()[0]), 1);  // after the white layer
    EXPECT_EQ(childIndex(layer, canvas.backgroundCanvas()), 21);  // after the tiles
    EXPECT_EQ(canvas.crayonCap()->getLocalZOrder(), 4);
    EXPECT_FALSE(canvas.brush()->isVisible());
    EXPECT_EQ(canvas.brush()->getLocalZOrder(), 1);
    EXPECT_EQ(canvas.menu()->getLocalZOrder(), 5);
    EXPECT_EQ(canvas.sparkles()->getLocalZOrder(), 10);
    EXPECT_EQ(canvas.sparkles()->life, 0.5f);
    EXPECT_EQ(canvas.sparkles()->lifeVar, 0.5f);
    EXPECT_EQ(canvas.sparkles()->posVar, Vec2(10, 10));
    EXPECT_EQ(canvas.sparkles()->getEmissionRate(), 0.0f);
    EXPECT_EQ(layer->getChildByTag(99), canvas.backgroundCanvas());
    EXPECT_EQ(canvas.backgroundCanvas()->getLocalZOrder(), 0);
    EXPECT_EQ(canvas.backgroundCanvas()->getContentSize(), lk::Size(1024, 768));
    EXPECT_EQ(canvas.backgroundFillClip()->getStencil(), canvas.backgroundStrokes());
    EXPECT_EQ(canvas.backButton()->getPosition(), Vec2(60, 708));
    EXPECT_EQ(canvas.captureButton()->getPosition(), Vec2(60, 60));
}

TEST_F(CanvasTest, ChoosingCrayon3While11IsCurrentSlidesBothAndFreezesForAQuarterSecond) {
    SceneLukiraVectorProbe canvas = open();
    touchDown(1010, 205);
    touchUp(1010, 205);
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect),
              (std::vector<std::string>{"sfx/pop.ogg", "sfx/voices_id/warna04.ogg"}));
    EXPECT_EQ(canvas.currentTool(), 3);
    EXPECT_TRUE(canvas.freeze());
    step(0.2f);
    // Still frozen: a touch is refused and does not stay tracked.
    touchDown(1010, 301);
    EXPECT_EQ(canvas.trackedTouchId(), -1);
    touchUp(1010, 301);
    EXPECT_EQ(canvas.currentTool(), 3);
    step(0.06f);
    EXPECT_FALSE(canvas.freeze());
    EXPECT_EQ(canvas.crayons()[11]->getPosition(), canvas.toolHomes()[11]);
    EXPECT_EQ(canvas.crayons()[3]->getPosition(), canvas.toolHomes()[3] - Vec2(50, 0));
    // The next touch is handled normally.
    touchDown(1010, 301);
    touchUp(1010, 301);
    EXPECT_EQ(canvas.currentTool(), 5);
}

TEST_F(CanvasTest, TouchingTheCurrentCrayonWhereItOverlapsTheLowerOneSelectsTheLowerOne) {
    SceneLukiraVectorProbe canvas = open();
    // A taller current crayon, so that its box reaches into crayon 10's.
    canvas.crayons()[11]->setContentSize(lk::Size(170, 70));
    const Vec2 both(935, 558);  // left of the toggle
    ASSERT_TRUE(canvas.crayons()[11]->getBoundingBox().containsPoint(both));
    ASSERT_TRUE(canvas.crayons()[10]->getBoundingBox().containsPoint(both));
    tap(both.x, both.y);
    EXPECT_EQ(canvas.currentTool(), 10);
    // Inside the box back on no other tool: consumed, nothing chosen, nothing painted.
    step(0.3f);
    sound->clearEvents();
    tap(900, 620);
    EXPECT_EQ(canvas.currentTool(), 10);
    EXPECT_FALSE(canvas.hasChanges());
    EXPECT_TRUE(played(lk::sound::SoundEvent::Kind::PlayEffect).empty());
}

TEST_F(CanvasTest, PatternModeSwapsTheTwelveCrayonImagesButNotTheEraser) {
    SceneLukiraVectorProbe canvas = open();
    lk::nodes::Texture* eraserTexture = canvas.eraser()->getTexture();
    const lk::Rect eraserRect = canvas.eraser()->getTextureRect();
    tap(992, 562);
    EXPECT_EQ(canvas.crayonToggle()->getSelectedIndex(), 1u);
    EXPECT_TRUE(canvas.patternMode());
    for (int k = 0; k < 12; ++k) {
        char name[40];
        std::snprintf(name, sizeof name, "SceneLukira/CrayonPola%02d.png", k + 1);
        EXPECT_TRUE(shows(canvas.crayons()[k], name)) << name;
    }
    EXPECT_EQ(canvas.eraser()->getTexture(), eraserTexture);
    EXPECT_EQ(canvas.eraser()->getTextureRect(), eraserRect);
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect),
              (std::vector<std::string>{"sfx/touch.ogg", "sfx/voices_id/pola.ogg"}));
    tap(992, 562);
    EXPECT_FALSE(canvas.patternMode());
    EXPECT_TRUE(shows(canvas.crayons()[4], "SceneLukira/CrayonWarna05HijauTua.png"));
}

TEST_F(CanvasTest, ACrayonsColourIsSaidQuietlyInTheGamesLanguageAndANewChoiceCutsTheLastNameOff) {
    using Kind = lk::sound::SoundEvent::Kind;
    GlobalVar::language = 1;
    SceneLukiraVectorProbe canvas = open();
    ASSERT_EQ(canvas.currentTool(), 11);
    tap(1010, 205);  // crayon 3
    step(0.3f);
    tap(1010, 301);  // crayon 5
    step(0.3f);
    std::vector<lk::sound::SoundEvent> names;
    for (const auto& event : sound->eventsOf(Kind::PlayEffect))
        if (event.path.find("voices_en/warna") != std::string::npos) names.push_back(event);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].path, "sfx/voices_en/warna04.ogg");
    EXPECT_EQ(names[1].path, "sfx/voices_en/warna06.ogg");
    EXPECT_LT(names[0].value, 1.0f) << "quieter than the pop";
    auto stops = sound->eventsOf(Kind::StopEffect);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].id, names[0].id);

    // With effects off, no name either.
    TaviAudio::setEffectEnabled(false);
    sound->clearEvents();
    tap(1010, 205);
    EXPECT_TRUE(played(Kind::PlayEffect).empty());
    TaviAudio::setEffectEnabled(true);
    GlobalVar::language = 0;
}

TEST_F(CanvasTest, ToggleDuringAFreezeChangesOnlyItsLookUntilTheNextHandledTap) {
    SceneLukiraVectorProbe canvas = open();
    tap(1010, 205);  // crayon 3: frozen for 0.25 s
    sound->clearEvents();
    tap(992, 562);
    EXPECT_EQ(canvas.crayonToggle()->getSelectedIndex(), 1u);
    EXPECT_FALSE(canvas.patternMode());
    EXPECT_TRUE(played(lk::sound::SoundEvent::Kind::PlayEffect).empty());
    step(0.3f);
    tap(992, 562);  // back to state 0, handled
    EXPECT_FALSE(canvas.patternMode());
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect), std::vector<std::string>{"sfx/touch.ogg"});
}

TEST_F(CanvasTest, PaintingSlidesTheTrayAwayDimsOverToolsAndReturnsItOnLift) {
    SceneLukiraVectorProbe canvas = open();
    const Vec2 inPart = CustomVar::ArtPerawat[6];  // part 7
    touchDown(inPart.x, inPart.y);
    touchMove(inPart.x + 5, inPart.y);
    step(0.5f);
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(canvas.tools()[k]->getPosition(), canvas.toolHomes()[k] + Vec2(250, 0)) << k;
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992 + 250, 562));
    // Over a tool's box (where it now stands): dimmed, toggle hidden; away from it: restored.
    const Vec2 overEraser = canvas.tools()[12]->getPosition();
    touchMove(overEraser.x, overEraser.y);
    EXPECT_EQ(canvas.tools()[3]->getOpacity(), 60);
    EXPECT_FALSE(canvas.crayonToggle()->isVisible());
    touchMove(inPart.x, inPart.y);
    EXPECT_EQ(canvas.tools()[3]->getOpacity(), 255);
    EXPECT_TRUE(canvas.crayonToggle()->isVisible());
    const Vec2 overToggle = canvas.crayonToggle()->getPosition();
    touchMove(overToggle.x, overToggle.y);
    EXPECT_EQ(canvas.tools()[0]->getOpacity(), 60);
    touchUp(overToggle.x, overToggle.y);
    EXPECT_EQ(canvas.tools()[0]->getOpacity(), 255);
    step(0.5f);
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(canvas.tools()[k]->getPosition(), canvas.toolHomes()[k] - Vec2(k == 11 ? 50.0f : 0.0f, 0)) << k;
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992, 562));
}

TEST_F(CanvasTest, PaintingTheLastBarePartMakesTheFigureHopOnceAndErasingLetsItHopAgain) {
    SceneLukiraVectorProbe canvas = open();
    frames(0.1f);
    const size_t parts = canvas.partSprites().size();
    ASSERT_EQ(parts, 8u);
    auto rub = [&](size_t part) {
        Vec2 at = pointOnlyIn(canvas, part);
        touchDown(at.x, at.y);
        touchMove(at.x + 4, at.y + 2);
        touchUp(at.x + 4, at.y + 2);
        EXPECT_EQ(canvas.selectedPart(), -1);
        frames(0.1f);
    };
    for (size_t part = 0; part < parts; ++part) {
        SCOPED_TRACE(part);
        EXPECT_EQ(canvas.celebrationFigure(), nullptr);
        sound->clearEvents();
        rub(part);
    }
    ASSERT_NE(canvas.celebrationFigure(), nullptr) << "the last part starts it";
    EXPECT_TRUE(canvas.freeze());
    EXPECT_FALSE(canvas.lineArt()->isVisible()) << "the snapshot stands in for the figure";
    auto effects = played(lk::sound::SoundEvent::Kind::PlayEffect);
    EXPECT_NE(std::find(effects.begin(), effects.end(), "sfx/cheer.ogg"), effects.end());
    frames(1.5f);
    EXPECT_EQ(canvas.celebrationFigure(), nullptr);
    EXPECT_FALSE(canvas.freeze());
    EXPECT_TRUE(canvas.lineArt()->isVisible());
    for (auto* clip : canvas.partClips()) EXPECT_TRUE(clip->isVisible());

    for (size_t part = 0; part < parts; ++part) rub(part);
    EXPECT_EQ(canvas.celebrationFigure(), nullptr) << "a second pass does not repeat it";

    // The eraser bares part 2; painting it again finishes the picture anew.
    Vec2 eraserAt = canvas.eraser()->getPosition();
    tap(eraserAt.x, eraserAt.y);
    frames(0.3f);
    ASSERT_EQ(canvas.currentTool(), SceneLukiraVector::kEraser);
    rub(2);
    EXPECT_EQ(canvas.celebrationFigure(), nullptr);
    Vec2 crayonAt = canvas.crayons()[3]->getPosition();
    tap(crayonAt.x, crayonAt.y);
    frames(0.3f);
    ASSERT_EQ(canvas.currentTool(), 3);
    rub(2);
    EXPECT_NE(canvas.celebrationFigure(), nullptr);
    frames(1.5f);
}
