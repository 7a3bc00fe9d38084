// The colouring screen's painting: hit test, fills, patterns, strokes,
// baking and the star bursts.
#include "engine/nodes/layer_color.h"
#include "tests/scenes/canvas_fixture.h"

using lk::Vec2;

namespace {

// Parts 1 and 2 of the fixture picture: part 1 covers x 490..590, y 174..274
// (its columns 0-19 entirely zero, 20-29 (0,0,0,1)); part 2 x 427..527, y 211..311.
struct HitCase {
    const char* what;
    Vec2 point;
    int part;  // -1: the background
};

// Expected parts are indices from 0, so part 1 is 0 here. Part 1 starts at x 490: x 500 falls on
// its column 10, all zero, and the touch goes on to part 2; x 515 falls on column 25, whose alpha
// of 1 is enough for a hit. The last point is column 5, and its y of 190 lies below part 2, which
// starts at 211.
const HitCase kHitCases[] = {
    {"transparent in part 1, opaque in part 2", {500, 240}, 1},
    {"(0,0,0,1) in part 1 over part 2", {515, 240}, 0},
    {"opaque in part 1 only", {560, 240}, 0},
    {"part 2 only", {460, 300}, 1},
    {"(0,0,0,0) in part 1 and no other part", {495, 190}, -1},
};

}  // namespace

TEST_F(CanvasTest, HitTestPaintsTheLowestNumberedPartWithAnyNonZeroByte) {
    for (const HitCase& c : kHitCases) {
        // Each row opens a screen of its own, so hasChanges and the selection cannot come from the
        // row before.
        SceneLukiraVectorProbe canvas = open();
        touchDown(c.point.x, c.point.y);
        EXPECT_EQ(canvas.selectedPart(), c.part) << c.what;
        EXPECT_EQ(canvas.backgroundChosen(), c.part == -1) << c.what;
        EXPECT_TRUE(canvas.hasChanges()) << c.what;
        touchUp(c.point.x, c.point.y);
    }
}

TEST_F(CanvasTest, HitTestAnswersInPartSpaceWithEdgesIncluded) {
    SceneLukiraVectorProbe canvas = open();
    struct Case {
        int part;
        Vec2 point;
        bool hit;
    } cases[] = {
        {1, {0, 0}, true},   {1, {100, 100}, true}, {1, {100.5f, 50}, false}, {1, {-0.5f, 50}, false},
        {0, {5, 50}, false}, {0, {25, 50}, true},   {0, {100, 50}, false},  // x = w wraps to column 0
        {-1, {5, 5}, false}, {8, {5, 5}, false},
    };
    // Points are relative to the part's own box. At x = 100 part 0 misses because its column 0 is
    // transparent, while the opaque part 1 is hit. The eight parts have indices 0 to 7, so -1 and
    // 8 answer false.
    for (const Case& c : cases)
        EXPECT_EQ(canvas.s->tapsOnNonTransparent(c.part, c.point), c.hit) << c.part << " " << c.point.x;
}

TEST_F(CanvasTest, OneTrackedTouchAtATimeAndOtherFingersChangeNothing) {
    SceneLukiraVectorProbe canvas = open();
    touchDown(560, 240, 1);
    touchDown(460, 300, 2);  // refused
    EXPECT_EQ(canvas.trackedTouchId(), 1);
    EXPECT_EQ(canvas.selectedPart(), 0);
    touchMove(565, 240, 2);
    EXPECT_EQ(canvas.partStrokes()[0]->vertexCount(), 0u);
    touchMove(565, 240, 1);
    // One move of the tracked finger adds one segment, which is 18 vertices.
    EXPECT_EQ(canvas.partStrokes()[0]->vertexCount(), 18u);
    touchUp(565, 240, 2);
    EXPECT_EQ(canvas.trackedTouchId(), 1);
    touchUp(565, 240, 1);
    EXPECT_EQ(canvas.trackedTouchId(), -1);
}

TEST_F(CanvasTest, PatternGridsCoverAPartWithOneSpareColumnAndRowAndTheScreenTwelveByNine) {
    SceneLukiraVectorProbe canvas = open();
    tap(992, 562);   // pattern mode
    tap(1010, 253);  // crayon 4
    step(0.3f);
    const Vec2 part3 = CustomVar::ArtPerawat[2];  // 250 x 120 at (476, 436)
    touchDown(part3.x, part3.y);
    ASSERT_EQ(canvas.selectedPart(), 2);
    const auto& tiles = canvas.partFillClips()[2]->getChildren();
    // Tiles are 100 apart. A width of 250 needs three columns and a height of 120 two rows; with
    // one spare of each that makes 4 x 3 = 12, the last tile (300, 200) from the first.
    ASSERT_EQ(tiles.size(), 12u);
    // The first tile's centre lies half a tile inside the box's lower left corner: 476 - 125 + 50
    // = 401 and 436 - 60 + 50 = 426.
    EXPECT_EQ(tiles[0]->getPosition(),
              Vec2(static_cast<int>(476 - 125 + 50), static_cast<int>(436 - 60 + 50)));
    EXPECT_EQ(tiles[11]->getPosition(), tiles[0]->getPosition() + Vec2(300, 200));
    // The frame number runs one ahead of the tool index: crayon 4 shows Pola5.
    EXPECT_TRUE(shows(static_cast<lk::nodes::Sprite*>(tiles[0].get()), "SceneLukira/Pola5.png"));
    touchUp(part3.x, part3.y);

    touchDown(200, 700);  // background, on a white tile
    const auto& screenTiles = canvas.backgroundFillClip()->getChildren();
    ASSERT_EQ(screenTiles.size(), 12u * 9u);
    EXPECT_EQ(screenTiles[0]->getPosition(), Vec2(50, 50));
    EXPECT_EQ(screenTiles.back()->getPosition(), Vec2(50 + 1100, 50 + 800));
    touchUp(200, 700);
    // A new touch on the part replaces its tiles; what was baked stays in the canvas.
    touchDown(part3.x, part3.y);
    EXPECT_EQ(canvas.partFillClips()[2]->getChildrenCount(), 12u);
    touchUp(part3.x, part3.y);
}

TEST_F(CanvasTest, TheEraserPaintsPlainWhiteInPatternMode) {
    SceneLukiraVectorProbe canvas = open();
    tap(992, 562);  // pattern mode
    tap(1016, 89);  // eraser
    step(0.3f);
    ASSERT_EQ(canvas.currentTool(), 12);
    touchDown(560, 240);
    // On a part the eraser adds no pattern tiles at all.
    EXPECT_EQ(canvas.partFillClips()[0]->getChildrenCount(), 0u);
    touchMove(570, 240);
    touchUp(570, 240);
    touchDown(200, 700);
    // The background gets a single colour layer in place of the 108 tiles a crayon lays in pattern
    // mode.
    ASSERT_EQ(canvas.backgroundFillClip()->getChildrenCount(), 1u);
    auto* fill = dynamic_cast<lk::nodes::LayerColor*>(canvas.backgroundFillClip()->getChildren()[0].get());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getColor(), lk::Color3B(255, 255, 255));
    touchUp(200, 700);
}

TEST_F(CanvasTest, ABackgroundTouchOutsideEveryTileKeepsThePreviousFill) {
    SceneLukiraVectorProbe canvas = open();
    touchDown(200, 700);
    touchUp(200, 700);
    ASSERT_EQ(canvas.backgroundFillClip()->getChildrenCount(), 1u);
    // Kept to compare by address below, which tells the old fill from a new one that looks the
    // same.
    lk::scene::Node* firstFill = canvas.backgroundFillClip()->getChildren()[0].get();
    // A hole in the tiles where the next touch lands.
    for (lk::nodes::Sprite* tile : canvas.whiteTiles())
        if (tile->getBoundingBox().containsPoint(Vec2(300, 100))) tile->setContentSize(lk::Size(0, 0));
    tap(1010, 61);  // crayon 0
    step(0.3f);
    touchDown(300, 100);
    EXPECT_TRUE(canvas.backgroundChosen());
    touchMove(320, 100);
    // The stroke is drawn even though the touch laid no new fill.
    EXPECT_EQ(canvas.backgroundStrokes()->vertexCount(), 18u);
    ASSERT_EQ(canvas.backgroundFillClip()->getChildrenCount(), 1u);
    EXPECT_EQ(canvas.backgroundFillClip()->getChildren()[0].get(), firstFill);
    touchUp(320, 100);
}

// A bake starts once the last frame drew more than 10000 vertices for a part, or more than 5000
// for the background; the exact limit does not trigger it. Baking shows as new commands in the
// deferred queue.
TEST_F(CanvasTest, HeavyFramesBakeTheStrokesAndTheDelayedClearRemovesOnlyWhatWasBaked) {
    struct Case {
        Vec2 start;
        uint32_t vertices;
        bool bakes;
    } cases[] = {
        {{560, 240}, 10000, false},
        {{560, 240}, 10001, true},  // a part
        {{200, 700}, 5000, false},
        {{200, 700}, 5001, true},  // the background
    };
    for (const Case& c : cases) {
        SceneLukiraVectorProbe canvas = open();
        // Carries out the drawing queued by opening the screen before the queue is measured.
        lk::render::renderDevice().flushNow();
        touchDown(c.start.x, c.start.y);
        touchMove(c.start.x + 5, c.start.y);  // a first segment
        // Stands in for a heavy frame; the next move is the one that reacts to it.
        lk::director::Director::instance().setVerticesDrawnLastFrame(c.vertices);
        size_t before = lk::render::renderDevice().deferred().commands().size();
        touchMove(c.start.x + 10, c.start.y);
        size_t after = lk::render::renderDevice().deferred().commands().size();
        EXPECT_EQ(after > before, c.bakes) << c.vertices;
        // The delayed clear runs as an action on backgroundStrokes in the part rows too.
        EXPECT_EQ(canvas.backgroundStrokes()->getNumberOfRunningActions(), c.bakes ? 1u : 0u) << c.vertices;
        if (c.bakes) {
            // Guarded: the next move draws a segment and does not bake again.
            touchMove(c.start.x + 15, c.start.y);
            EXPECT_EQ(lk::render::renderDevice().deferred().commands().size(), after);
            // The clear takes the two baked segments; the one drawn since stays for the next bake.
            step(0.06f);
            // Each row strokes either part 0 or the background, so the sum covers both. Three
            // moves made three segments, and the clear took the first two.
            EXPECT_EQ(canvas.partStrokes()[0]->segmentCount() + canvas.backgroundStrokes()->segmentCount(),
                      1u);
        }
        // Reset so that neither the lift nor the next row sees a heavy frame.
        lk::director::Director::instance().setVerticesDrawnLastFrame(0);
        touchUp(c.start.x + 15, c.start.y);
    }
}

TEST_F(CanvasTest, EachTouchEndGivesAQuarterSecondOfStarsEvenWhenTheyEndCloseTogether) {
    SceneLukiraVectorProbe canvas = open();
    touchDown(560, 240);
    touchUp(560, 240);
    EXPECT_EQ(canvas.sparkles()->getEmissionRate(), 100.0f);
    EXPECT_EQ(canvas.sparkles()->getPosition(), Vec2(560, 240));
    step(0.1f);
    touchDown(460, 300);
    // A new touch stops the stars of the one before at once.
    EXPECT_EQ(canvas.sparkles()->getEmissionRate(), 0.0f);
    touchUp(460, 300);
    step(0.2f);  // 0.3 s after the first end, 0.2 s after the second
    // The first burst would have ended at 0.25 s, but the second lift came at 0.1 s and runs until
    // 0.35 s. The stars are therefore still on at 0.3 s and off at 0.36 s.
    EXPECT_EQ(canvas.sparkles()->getEmissionRate(), 100.0f);
    step(0.06f);
    EXPECT_EQ(canvas.sparkles()->getEmissionRate(), 0.0f);
}

TEST_F(CanvasTest, AnUnreadablePartImageIsNeverHitAndTouchesFallThrough) {
    // The file must be spoilt before open. The touch at (560, 240) would otherwise hit part 1, and
    // part 2 ends at x 527, so only the background is left.
    ASSERT_TRUE(lk::storage::FileUtils::instance().writeBytes(
        (dir / "res" / "gfx" / "Art16" / "1.png").string(), std::string("not a picture").data(), 13));
    SceneLukiraVectorProbe canvas = open();
    touchDown(560, 240);  // inside where part 1 would be: nothing there
    EXPECT_EQ(canvas.selectedPart(), -1);
    EXPECT_TRUE(canvas.backgroundChosen());
    touchUp(560, 240);
}

TEST_F(CanvasTest, ACancelledTouchEndsLikeALiftAndTheNextRubPaints) {
    struct Case {
        const char* what;
        bool secondBeganOnTheSameId;  // otherwise the host takes the touch back
    } cases[] = {{"a second began on the same id", true}, {"a cancel from the host", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneLukiraVectorProbe canvas = open();
        touchDown(560, 240);
        touchMove(570, 240);
        if (c.secondBeganOnTheSameId) {
            touchDown(460, 300);  // the first is cancelled: baked, and this one is followed
            EXPECT_EQ(canvas.selectedPart(), 1);
            touchUp(460, 300);
        } else {
            lk::director::Director::instance().handleTouchesCancelled({0});
        }
        EXPECT_EQ(canvas.trackedTouchId(), -1);
        EXPECT_EQ(canvas.selectedPart(), -1);
        frames(0.6f);  // the tray is back
        for (size_t k = 0; k < canvas.tools().size(); ++k) {
            // The chosen tool sticks out 50 to the left of its home, and the others rest at
            // theirs.
            float stickOut = static_cast<int>(k) == canvas.currentTool() ? 50.0f : 0.0f;
            EXPECT_FLOAT_EQ(canvas.tools()[k]->getPosition().x, canvas.toolHomes()[k].x - stickOut) << k;
        }
        // The 0.6 s waited above outlast the quarter second of stars.
        EXPECT_EQ(canvas.sparkles()->getEmissionRate(), 0.0f);
        // A crayon answers and a rub paints.
        tap(canvas.toolHomes()[0].x, canvas.toolHomes()[0].y);
        EXPECT_EQ(canvas.currentTool(), 0);
        frames(0.3f);
        touchDown(560, 240);
        touchMove(575, 240);
        EXPECT_EQ(canvas.selectedPart(), 0);
        // One segment and not two: the stroke of the cancelled rub has left the node by now.
        EXPECT_EQ(canvas.partStrokes()[0]->segmentCount(), 1u);
        touchUp(575, 240);
    }
}
