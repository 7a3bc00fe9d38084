// The input script of headless runs: one step per line, design units
// (1024 x 768, y up, origin lower left):
//   wait SECONDS | tap X Y | down X Y | move X Y | up X Y | key back |
//   key f11 (full screen on or off) | window WxH (resize the window) |
//   minimize | restore | shot NAME.png | # comment
// Blank lines and comments are skipped. Parsing stops at the first bad
// line and names it with its number and the reason. Any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/base/vec2.h"

namespace lk::desktop {

struct ScriptStep {
    enum class Kind { Wait, Tap, Down, Move, Up, KeyBack, FullScreen, Resize, Minimize, Restore, Shot };
    Kind kind = Kind::Wait;
    float seconds = 0.0f;  // Wait
    Vec2 point;            // Tap, Down, Move, Up
    int width = 0;         // Resize, in window pixels
    int height = 0;
    std::string name;  // Shot: a bare file name ending in ".png"
    int line = 0;
};

struct Script {
    std::vector<ScriptStep> steps;
    bool ok = true;
    int errorLine = 0;
    std::string error;  // "line N: reason" when !ok
};

Script parseScript(const std::string& text);

}  // namespace lk::desktop
