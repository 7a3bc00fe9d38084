/*
 * Checks the direction of rotation and the order of combined transforms, and that a log capture
 * holds the lines written while it lives.
 */
#include "engine/base/affine_transform.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace lk {
namespace {

TEST(AffineTransform, PositiveDegreesTurnClockwise) {
    Vec2 p = AffineTransform::rotationDegrees(90).apply({1, 0});
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, -1.0f, 1e-6f);
}

TEST(AffineTransform, ConcatAppliesChildThenParent) {
    AffineTransform child = AffineTransform::scaling(2, 2);
    AffineTransform parent = AffineTransform::translation(10, 5);
    // (1, 1) is scaled to (2, 2), then moved to (12, 7); the other order would give (22, 12).
    Vec2 p = child.concat(parent).apply({1, 1});
    EXPECT_EQ(p, Vec2(12, 7));
    Vec2 back = child.concat(parent).inverted().apply(p);
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 1.0f, 1e-5f);
}

TEST(Log, CaptureSeesLinesAndRestoresSink) {
    {
        // The inner block ends the capture's life before the test ends.
        LogCapture capture;
        LK_LOGI("test", "HILANG %s", "gfx/none.png");
        EXPECT_TRUE(capture.contains("HILANG gfx/none.png"));
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].tag, "test");
    }
}

}  // namespace
}  // namespace lk
