/*
 * Pure arithmetic on sizes and positions: a 4:3 opening window fitted to the display, and a
 * per-axis scale from window units to framebuffer pixels.
 */
#include "desktop/window_geometry.h"

#include <algorithm>
#include <cmath>

namespace lk::desktop {

WindowSize defaultWindowSize(int displayWidth, int displayHeight) {
    if (displayWidth <= 0 || displayHeight <= 0) return {1024, 768};
    float height = std::min(displayHeight * 0.8f, displayWidth * 0.9f * 3.0f / 4.0f);
    // A 1920 x 1080 display gives 864, hence 1152 x 864; a height divisible by 3 keeps the width
    // exact.
    int h = std::max(240, static_cast<int>(std::lround(height / 3.0f)) * 3);  // whole 4:3 steps
    return {h / 3 * 4, h};
}

Vec2 windowToFramePixels(Vec2 window, WindowSize windowSize, WindowSize frameSize) {
    if (windowSize.width <= 0 || windowSize.height <= 0) return window;
    return {window.x * static_cast<float>(frameSize.width) / static_cast<float>(windowSize.width),
            window.y * static_cast<float>(frameSize.height) / static_cast<float>(windowSize.height)};
}

}  // namespace lk::desktop
