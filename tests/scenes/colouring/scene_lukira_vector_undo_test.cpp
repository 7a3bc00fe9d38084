// The colouring screen's undo button: what makes a step, how many are kept,
// its looks and sound, and when it does nothing.
#include "tests/scenes/canvas_fixture.h"

namespace {

constexpr float kUndoX = 60, kUndoY = 384;
const std::string kTouch = "sfx/touch.ogg";

class CanvasUndoTest : public CanvasTest {
protected:
    void rub(float x, float y) {
        touchDown(x, y);
        touchMove(x + 5, y + 5);
        touchMove(x + 10, y + 5);
        touchUp(x + 10, y + 5);
    }
    std::vector<std::string> effects() const { return played(lk::sound::SoundEvent::Kind::PlayEffect); }
    bool dimmed(SceneLukiraVectorProbe& canvas) {
        auto* normal = static_cast<lk::nodes::Sprite*>(canvas.undoButton()->getNormalImage());
        return shows(normal, "SceneLukira/ButtonUndo3.png");
    }
};

}  // namespace

TEST_F(CanvasUndoTest, EachPaintingTouchIsOneStepAndUndoTakesThemBackNewestFirst) {
    SceneLukiraVectorProbe canvas = open();
    EXPECT_EQ(canvas.undoButton()->getPosition(), lk::Vec2(kUndoX, kUndoY));
    EXPECT_TRUE(dimmed(canvas));
    tap(kUndoX, kUndoY);  // nothing to undo: silent, and it is no change
    EXPECT_TRUE(effects().empty());
    EXPECT_FALSE(canvas.hasChanges());

    tap(560, 240);   // a touch in a part that draws nothing is no step
    tap(1010, 253);  // nor is choosing a crayon
    step(0.3f);
    EXPECT_EQ(canvas.undoStepCount(), 0u);
    EXPECT_TRUE(dimmed(canvas));

    rub(560, 240);  // part 1
    tap(992, 562);  // pattern mode
    rub(150, 600);  // a pattern on the background
    tap(1016, 89);  // the eraser
    step(0.3f);
    rub(535, 525);  // part 7
    ASSERT_EQ(canvas.undoStepCount(), 3u);
    EXPECT_EQ(canvas.undoStepCanvas(0), canvas.partCanvases()[0]);
    EXPECT_EQ(canvas.undoStepCanvas(1), canvas.backgroundCanvas());
    EXPECT_EQ(canvas.undoStepCanvas(2), canvas.partCanvases()[6]);
    EXPECT_FALSE(dimmed(canvas));

    const size_t before = effects().size();
    tap(kUndoX, kUndoY);
    EXPECT_EQ(effects().size(), before + 1);
    EXPECT_EQ(effects().back(), kTouch);
    ASSERT_EQ(canvas.undoStepCount(), 2u);
    EXPECT_EQ(canvas.undoStepCanvas(1), canvas.backgroundCanvas());
    EXPECT_EQ(canvas.backgroundStrokes()->vertexCount(), 0u);  // the last touch's strokes go too
    tap(kUndoX, kUndoY);
    tap(kUndoX, kUndoY);
    EXPECT_EQ(canvas.undoStepCount(), 0u);
    EXPECT_TRUE(dimmed(canvas));
    EXPECT_TRUE(canvas.hasChanges());
    tap(kUndoX, kUndoY);
    EXPECT_EQ(effects().size(), before + 3);
}

TEST_F(CanvasUndoTest, ElevenStepsKeepTheNewestTen) {
    SceneLukiraVectorProbe canvas = open();
    for (int i = 0; i < 11; ++i) {
        if (i == 0)
            rub(150, 600);  // the oldest: the background
        else
            rub(560, 240);
    }
    ASSERT_EQ(canvas.undoStepCount(), SceneLukiraVector::kUndoSteps);
    for (size_t n = 0; n < canvas.undoStepCount(); ++n)
        EXPECT_EQ(canvas.undoStepCanvas(n), canvas.partCanvases()[0]) << n;
    for (int i = 0; i < 11; ++i) tap(kUndoX, kUndoY);
    EXPECT_EQ(canvas.undoStepCount(), 0u);
    EXPECT_EQ(effects().size(), SceneLukiraVector::kUndoSteps);
}

TEST_F(CanvasUndoTest, TheButtonHidesWhileAFingerPaintsAndObeysTheFreeze) {
    SceneLukiraVectorProbe canvas = open();
    touchDown(560, 240);
    touchMove(570, 245);
    EXPECT_FALSE(canvas.undoButton()->isVisible());
    touchUp(570, 245);
    EXPECT_TRUE(canvas.undoButton()->isVisible());
    ASSERT_EQ(canvas.undoStepCount(), 1u);

    tap(1010, 253);  // choosing a crayon freezes the screen while it slides out
    ASSERT_TRUE(canvas.freeze());
    const size_t before = effects().size();
    tap(kUndoX, kUndoY);
    EXPECT_EQ(canvas.undoStepCount(), 1u);
    EXPECT_EQ(effects().size(), before);
}

TEST_F(CanvasUndoTest, UndoingTheStepThatFinishedThePictureMakesItUnfinishedAgain) {
    SceneLukiraVectorProbe canvas = open();
    for (size_t part = 0; part < canvas.partSprites().size(); ++part) {
        const lk::Vec2 at = pointOnlyIn(canvas, part);
        rub(at.x, at.y);
    }
    ASSERT_TRUE(canvas.finished());
    step(2.0f);  // the celebration ends
    tap(kUndoX, kUndoY);
    EXPECT_FALSE(canvas.finished());
}

TEST_F(CanvasUndoTest, AfterLeavingAndReturningThereIsNothingToUndo) {
    SceneLukiraVectorProbe canvas = open();
    rub(560, 240);
    ASSERT_EQ(canvas.undoStepCount(), 1u);
    tap(60, 708);
    ASSERT_TRUE(framesUntilLeft());
    SceneLukiraVectorProbe again = open();
    EXPECT_EQ(again.undoStepCount(), 0u);
    EXPECT_TRUE(dimmed(again));
    const size_t before = effects().size();
    tap(kUndoX, kUndoY);
    EXPECT_EQ(effects().size(), before);
}
