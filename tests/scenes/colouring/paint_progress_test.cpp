/*
 * Checks that painted answers true just for the call that covers the last bare part, and that
 * erased makes a finished picture unfinished again.
 */
#include "scenes/colouring/paint_progress.h"

#include <gtest/gtest.h>

TEST(PaintProgress, TheLastPartPaintedFinishesThePictureOnceUntilAPartIsErased) {
    PaintProgress progress(3);
    EXPECT_FALSE(progress.painted(0));
    EXPECT_FALSE(progress.painted(0));
    EXPECT_FALSE(progress.painted(2));
    EXPECT_FALSE(progress.finished());
    EXPECT_TRUE(progress.painted(1)) << "the last bare part";
    EXPECT_TRUE(progress.finished());
    for (int part : {0, 1, 2}) EXPECT_FALSE(progress.painted(part)) << "a second pass finishes nothing";
    progress.erased(1);
    EXPECT_FALSE(progress.finished());
    EXPECT_FALSE(progress.painted(0));
    EXPECT_TRUE(progress.painted(1)) << "finished anew";
}

TEST(PaintProgress, PartsOutsideThePictureAndAnEmptyPictureNeverFinish) {
    // A picture without parts has nothing bare, yet it does not count as finished.
    PaintProgress none;
    EXPECT_FALSE(none.painted(0));
    EXPECT_FALSE(none.finished());
    PaintProgress one(1);
    // The one valid index is 0; calls with -1, 1 and 5 change nothing, so painting part 0 still
    // finishes.
    EXPECT_FALSE(one.painted(-1));
    EXPECT_FALSE(one.painted(1));
    one.erased(5);
    EXPECT_TRUE(one.painted(0));
}
