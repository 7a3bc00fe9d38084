#include "desktop/window_geometry.h"

#include <gtest/gtest.h>

using lk::desktop::defaultWindowSize;
using lk::desktop::WindowSize;
using lk::desktop::windowToFramePixels;

TEST(WindowGeometry, DefaultWindowIsFourToThreeAtMostOfTheDisplay) {
    struct Case {
        int displayW, displayH;
        int w, h;
    } cases[] = {
        {1920, 1050, 1120, 840},  // 80 % of the usable height
        {1366, 738, 788, 591},
        {1024, 1280, 920, 690},  // a portrait display: 90 % of its width
        {0, 0, 1024, 768},       // no display known
    };
    for (const Case& c : cases) {
        WindowSize size = defaultWindowSize(c.displayW, c.displayH);
        EXPECT_EQ(size.width, c.w) << c.displayW << "x" << c.displayH;
        EXPECT_EQ(size.height, c.h) << c.displayW << "x" << c.displayH;
        EXPECT_EQ(size.width * 3, size.height * 4);
    }
}

TEST(WindowGeometry, MousePositionsScaleToTheFramebuffer) {
    // A display that scales windows twice: 1024 x 768 units, 2048 x 1536 pixels.
    EXPECT_EQ(windowToFramePixels({512, 100}, {1024, 768}, {2048, 1536}), lk::Vec2(1024, 200));
    EXPECT_EQ(windowToFramePixels({512, 100}, {1024, 768}, {1024, 768}), lk::Vec2(512, 100));
    EXPECT_EQ(windowToFramePixels({5, 6}, {0, 0}, {10, 10}), lk::Vec2(5, 6)) << "no window size known yet";
}
