// The colouring screen drawn under headless GL: paint stays inside its part,
// patterns show only where the finger rubbed, and a fast stroke loses nothing.
#include <algorithm>

#include "tests/scenes/canvas_fixture.h"
#include "tests/scenes/render/headless_screen.h"

using lk::Color4B;

namespace {

class CanvasRenderTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        if (IsSkipped()) return;
        if (!headless.open()) GTEST_SKIP() << "no headless GL on this machine";
    }
    void TearDown() override {
        headless.close();
        CanvasTest::TearDown();
    }
    lk::image::Image drawFrame() { return headless.drawFrame(); }
    static Color4B at(const lk::image::Image& screen, int x, int y) { return screen.pixelAt(x, 767 - y); }
    void rub(lk::Vec2 from, lk::Vec2 to) {
        touchDown(from.x, from.y);
        for (int i = 1; i <= 10; ++i) {
            touchMove(from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10);
            drawFrame();
        }
        touchUp(to.x, to.y);
    }

    HeadlessScreen headless;
};

// Pixels of two pictures of one size that differ in any channel.
int differingPixels(const lk::image::Image& a, const lk::image::Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int differing = 0;
    for (size_t i = 0; i < a.bytes().size(); i += 4)
        differing += !std::equal(a.bytes().begin() + i, a.bytes().begin() + i + 4, b.bytes().begin() + i);
    return differing;
}

const Color4B kWhite(255, 255, 255, 255);
const Color4B kDarkBrown(156, 67, 34, 255);

}  // namespace

TEST_F(CanvasRenderTest, RubbingPastAPartsEdgeLeavesEverythingOutsideThePartUnchanged) {
    open();
    drawFrame();
    // Part 7: 100 x 100 around (535, 489), so x 485..585; above y 496 no lower-numbered
    // part lies under it. Rub from inside to well past its right edge.
    rub({535, 525}, {660, 525});
    for (int i = 0; i < 40; ++i) drawFrame();  // the tray returns; the bake is in the canvas
    lk::image::Image screen = drawFrame();
    EXPECT_EQ(at(screen, 540, 525), kDarkBrown);
    EXPECT_EQ(at(screen, 583, 525), kDarkBrown);
    EXPECT_EQ(at(screen, 588, 525), kWhite);
    EXPECT_EQ(at(screen, 640, 525), kWhite);
    EXPECT_EQ(at(screen, 540, 445), kWhite);  // inside the part, away from the stroke
    // Lifting and touching another part starts a stroke there (part 8 at (533, 54)).
    // Part 7's strokes are cleared: its canvas alone holds the paint, and
    // still nothing of it shows outside the part.
    rub({520, 54}, {545, 54});
    screen = drawFrame();
    EXPECT_EQ(at(screen, 533, 54), kDarkBrown);
    EXPECT_EQ(at(screen, 540, 525), kDarkBrown);
    EXPECT_EQ(at(screen, 583, 525), kDarkBrown);
    EXPECT_EQ(at(screen, 588, 525), kWhite);
    EXPECT_EQ(at(screen, 640, 525), kWhite);
}

TEST_F(CanvasRenderTest, PaintInAPartsBoxButOutsideItsShapeNeverShows) {
    open();
    drawFrame();
    // Part 1: 100 x 100 around (540, 224), x 490..590; its columns 0-19
    // (x 490..509) are fully transparent, 20-29 nearly. At y 190 no other
    // part lies there. Rub from inside leftwards past its box.
    rub({560, 190}, {470, 190});
    for (int i = 0; i < 90; ++i) drawFrame();  // the stars of the touch's end are gone
    const int xs[] = {480, 500, 514, 540};
    const Color4B whileStrokesShow[] = {kWhite, kWhite, kDarkBrown, kDarkBrown};
    lk::image::Image screen = drawFrame();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(at(screen, xs[i], 190), whileStrokesShow[i]) << xs[i];
    // A touch on part 8 clears part 1's strokes: its canvas alone shows the paint.
    rub({520, 54}, {545, 54});
    screen = drawFrame();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(at(screen, xs[i], 190), whileStrokesShow[i]) << xs[i];
}

TEST_F(CanvasRenderTest, PatternTilesShowOnlyWhereRubbed) {
    SceneLukiraVectorProbe canvas = open();
    tap(992, 562);  // pattern mode, crayon 11: tiles "Pola12"
    drawFrame();
    const lk::Vec2 part3 = CustomVar::ArtPerawat[2];  // 250 x 120 around (476, 436)
    rub({part3.x - 60, part3.y}, {part3.x + 60, part3.y});
    ASSERT_EQ(canvas.partFillClips()[2]->getChildrenCount(), 12u);
    lk::image::Image screen = drawFrame();
    int patterned = 0;
    for (int x = static_cast<int>(part3.x) - 50; x < static_cast<int>(part3.x) + 50; ++x)
        patterned += at(screen, x, static_cast<int>(part3.y)) != kWhite;
    EXPECT_GT(patterned, 10);
    for (int x = static_cast<int>(part3.x) - 100; x < static_cast<int>(part3.x) + 100; x += 7)
        EXPECT_EQ(at(screen, x, static_cast<int>(part3.y) + 50), kWhite) << x;
    if (const char* shot = std::getenv("LUKIRA_CANVAS_SHOT")) {
        for (size_t i = 3; i < screen.bytes().size(); i += 4) screen.bytes()[i] = 255;
        lk::image::writeFileAtomically(shot, lk::image::encodePng(screen));
    }
}

TEST_F(CanvasRenderTest, AFastStrokeWithEarlyBakesLeavesNoGap) {
    // A rub across the background in frames of 100 one-unit moves: from the
    // fourth frame on each frame draws enough to bake early, and the strokes
    // drawn during the clear's delay must still reach the canvas.
    open();
    drawFrame();
    const float y = 620;
    touchDown(130, y);
    for (int x = 131; x <= 880; ++x) {
        touchMove(static_cast<float>(x), y);
        if (x % 100 == 0) drawFrame();
    }
    touchUp(880, y);
    for (int i = 0; i < 90; ++i) drawFrame();  // the stars of the touch's end are gone
    // A touch elsewhere clears the strokes: the canvas alone holds the rub.
    rub({520, 54}, {545, 54});
    lk::image::Image screen = drawFrame();
    int gaps = 0;
    for (int x = 130; x <= 880; ++x) gaps += at(screen, x, static_cast<int>(y)) != kDarkBrown;
    EXPECT_EQ(gaps, 0);
}

TEST_F(CanvasRenderTest, UndoingEveryStepBringsBackTheOpeningPixels) {
    open();
    for (int i = 0; i < 90; ++i) drawFrame();
    const lk::image::Image opening = drawFrame();
    rub({535, 525}, {575, 525});  // part 7
    // Then a fast rub across the background that bakes early, before it ends.
    touchDown(130, 620);
    for (int x = 131; x <= 700; ++x) {
        touchMove(static_cast<float>(x), 620);
        if (x % 100 == 0) drawFrame();
    }
    touchUp(700, 620);
    for (int i = 0; i < 90; ++i) drawFrame();
    lk::image::Image screen = drawFrame();
    ASSERT_EQ(at(screen, 550, 525), kDarkBrown);
    ASSERT_EQ(at(screen, 400, 620), kDarkBrown);

    tap(60, 384);
    screen = drawFrame();
    EXPECT_EQ(at(screen, 400, 620), kWhite);
    EXPECT_EQ(at(screen, 550, 525), kDarkBrown);
    tap(60, 384);
    for (int i = 0; i < 90; ++i) drawFrame();  // the stars of the taps are gone
    screen = drawFrame();
    int differing = 0;
    for (size_t i = 0; i < screen.bytes().size(); ++i) differing += screen.bytes()[i] != opening.bytes()[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(CanvasRenderTest, ThePhotoAndTheBackgroundWorkDrawnOverThreeFramesAreTheScreenDrawnInOnePass) {
    enum Moment { kAtRest, kStrokesPending, kTraySliding };
    struct Case {
        Moment moment;
        bool photo;
    } cases[] = {{kAtRest, true},  {kStrokesPending, true},  {kTraySliding, true},
                 {kAtRest, false}, {kStrokesPending, false}, {kTraySliding, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "moment " << c.moment << (c.photo ? ", photo" : ", leaving"));
        std::filesystem::remove_all(writable("OmbiraLukira-1.png"));
        std::filesystem::remove_all(writable("Art16BGWork.png"));
        store->setInt("OmbiraLukiraphotoCounter", 1);
        SceneLukiraVectorProbe canvas = open();
        drawFrame();
        rub({535, 525}, {560, 525});
        for (int i = 0; i < 40; ++i) drawFrame();
        if (c.moment == kStrokesPending) {
            touchDown(420, 620);  // the background, not lifted
            touchMove(460, 600);
            drawFrame();
        }
        if (c.moment == kTraySliding) {
            rub({535, 445}, {560, 445});
            for (int i = 0; i < 3; ++i) drawFrame();  // the tray is on its way back
        }
        // The screen as one pass draws it, with what the capture leaves out hidden.
        std::vector<lk::scene::Node*> leftOut(canvas.tools().begin(), canvas.tools().end());
        leftOut.push_back(canvas.menu());
        if (c.photo) leftOut.push_back(canvas.sparkles());
        if (!c.photo) leftOut.insert(leftOut.end(), canvas.whiteTiles().begin(), canvas.whiteTiles().end());
        lk::RefPtr<lk::nodes::RenderTexture> onePass = lk::nodes::RenderTexture::create(1024, 768);
        for (lk::scene::Node* node : leftOut) node->setVisible(false);
        onePass->beginWithClear(0, 0, 0, 0, 1);
        onePass->visit(canvas.s);
        onePass->end();
        for (lk::scene::Node* node : leftOut) node->setVisible(true);
        lk::render::renderDevice().flushNow();
        const lk::image::Image expected = lk::render::renderDevice().readTarget(onePass->target());

        const std::string file = writable(c.photo ? "OmbiraLukira-1.png" : "Art16BGWork.png");
        if (c.photo) {
            canvas.s->ButtonCaptureCallback(nullptr);
        } else {
            canvas.s->ButtonBackCallback(nullptr);
        }
        for (int i = 0; i < 600 && !std::filesystem::exists(file); ++i) {
            lk::render::renderDevice().waitForPendingSaves();
            drawFrame();
        }
        // Opaque throughout (the white layer), so stored and premultiplied pixels agree.
        const lk::image::Image saved = lk::image::decodeImageFile(file);
        ASSERT_EQ(saved.width(), 1024);
        ASSERT_EQ(saved.height(), 768);
        EXPECT_EQ(differingPixels(saved, expected), 0);
        if (c.moment == kStrokesPending) touchUp(460, 600);
        // Until the photo's saved step has counted it, or the screen has left.
        auto done = [&] {
            return c.photo ? store->getInt("OmbiraLukiraphotoCounter", 0) == 2
                           : !dynamic_cast<SceneLukiraVector*>(runningLayer());
        };
        for (int i = 0; i < 200 && !done(); ++i) {
            lk::render::renderDevice().waitForPendingSaves();
            drawFrame();
        }
    }
}

TEST_F(CanvasRenderTest, TheGameEndingWhileAPhotoIsHeldSavesTheScreenItself) {
    open();
    drawFrame();
    rub({535, 525}, {560, 525});
    for (int i = 0; i < 40; ++i) drawFrame();
    tap(60, 60);
    drawFrame();  // the photo's first pass is drawn, the others wait for the next frames
    SceneLukiraVector::saveBeforeExit();
    for (int i = 0; i < 600 && SceneLukiraVector::isSavingBeforeExit(); ++i) {
        lk::render::renderDevice().waitForPendingSaves();
        drawFrame();
    }
    const lk::image::Image background = lk::image::decodeImageFile(writable("Art16BGWork.png"));
    ASSERT_EQ(background.width(), 1024);
    EXPECT_EQ(at(background, 540, 525), kDarkBrown);
}

TEST_F(CanvasRenderTest, TheFigureWorkIsTheSavedScreenCutToThePartsAndTheOutline) {
    SceneLukiraVectorProbe canvas = open();
    drawFrame();
    rub({535, 525}, {575, 525});  // in part 7
    for (int i = 0; i < 40; ++i) drawFrame();
    const lk::Rect box = canvas.lineArt()->getBoundingBox();
    tap(60, 708);
    for (int i = 0; i < 600 && dynamic_cast<SceneLukiraVector*>(runningLayer()); ++i) {
        drawFrame();
        lk::render::renderDevice().waitForPendingSaves();
    }
    ASSERT_EQ(dynamic_cast<SceneLukiraVector*>(runningLayer()), nullptr);
    const lk::image::Image background = lk::image::decodeImageFile(writable("Art16BGWork.png"));
    const lk::image::Image figure = lk::image::decodeImageFile(writable("Art16OBJWork.png"));
    ASSERT_EQ(background.width(), 1024);
    ASSERT_EQ(figure.width(), kLineArtWidth);
    ASSERT_EQ(figure.height(), kLineArtHeight);
    // Figure pixel (x, y), rows from the top, is the screen's pixel at the
    // same place in the outline's box, or transparent outside the figure.
    const int left = static_cast<int>(box.minX());
    const int top = 768 - static_cast<int>(box.maxY());
    int kept = 0, leftOut = 0, mismatches = 0;
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x) {
            const Color4B pixel = figure.pixelAt(x, y);
            if (pixel.a == 0 && ++leftOut) continue;
            ++kept;
            if (pixel != background.pixelAt(left + x, top + y)) ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(kept, 8 * kPartWidth * kPartHeight / 2);
    EXPECT_EQ(figure.pixelAt(540 - left, 767 - 525 - top), kDarkBrown);
    EXPECT_EQ(figure.pixelAt(540 - left, 767 - 445 - top), kWhite);  // in part 7, not painted
    EXPECT_GT(leftOut, 0);
    EXPECT_EQ(figure.pixelAt(kLineArtWidth / 2, 0), Color4B(0, 0, 0, 255));  // the outline's top row
}
