// Window arithmetic of the desktop host, apart from SDL so it can be tested:
// the window a launch opens, and where a mouse position lands in the
// framebuffer when the display scales the window (the framebuffer can hold
// more pixels than the window has units). Any thread.
#pragma once

#include "engine/base/vec2.h"

namespace lk::desktop {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// The narrowest shape the game's visible area takes on the desktop: 5:4.
// Narrower windows show it with bars above and below.
constexpr float kNarrowestAspect = 5.0f / 4.0f;

// The window opened when the command line names no size: 4:3, about 80 %
// of the display's usable height, never wider than 90 % of its width, and
// 1024 x 768 when the display is unknown (0) or too small to matter.
WindowSize defaultWindowSize(int displayWidth, int displayHeight);

// A position in window units (y down) in framebuffer pixels (y down).
Vec2 windowToFramePixels(Vec2 window, WindowSize windowSize, WindowSize frameSize);

}  // namespace lk::desktop
