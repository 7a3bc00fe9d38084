// The tool tray at several screen shapes, used as a child would: every
// crayon, the eraser and the crayon-kind toggle are found where they are
// drawn on the first screenshot, tapped there, and each paints its own
// colour (the eraser white, the toggle's patterns) on the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/base/vec2.h"
#include "tests/e2e/lukira_run.h"

namespace lukira_e2e {
namespace {

const lk::Color3B kCrayons[12] = {
    {255, 0, 0},   {255, 153, 51},  {255, 207, 0},  {54, 207, 0},   {30, 150, 12},   {79, 229, 255},
    {0, 153, 189}, {255, 153, 153}, {255, 18, 102}, {186, 33, 150}, {255, 184, 143}, {156, 67, 34},
};
const lk::Color3B kEraserRubber(255, 143, 177);
const lk::Color3B kToggleFace(79, 195, 247);  // the pattern button shown in colour mode

bool near(lk::Color4B p, lk::Color3B c, int tolerance) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
           std::abs(p.b - c.b) <= tolerance;
}

// A launch's screen: the visible area (design units) fitted into the shot.
struct Screen {
    float visibleWidth, scale, left, top;
    Screen(const lk::image::Image& shot, float visibleWidth)
        : visibleWidth(visibleWidth),
          scale(std::min(shot.width() / visibleWidth, shot.height() / 768.0f)),
          left((shot.width() - visibleWidth * scale) / 2),
          top((shot.height() - 768 * scale) / 2) {}
    lk::Vec2 design(float column, float row) const {
        return {(column - left) / scale, 768 - (row - top) / scale};
    }
};

// Where a colour is drawn right of design x `fromX`: the row with the
// longest run of it (in design units) and the run's middle, in design units.
struct Found {
    float run = 0;
    lk::Vec2 at;
};
Found findDrawn(const lk::image::Image& shot, const Screen& screen, lk::Color3B colour, float fromX,
                int tolerance = 4) {
    Found best;
    const int first = std::max(0, static_cast<int>(screen.left + fromX * screen.scale));
    for (int row = 0; row < shot.height(); ++row) {
        int start = -1;
        for (int column = first; column <= shot.width(); ++column) {
            bool match = column < shot.width() && near(shot.pixelAt(column, row), colour, tolerance);
            if (match && start < 0) start = column;
            if (!match && start >= 0) {
                float run = (column - start) / screen.scale;
                if (run > best.run) best = {run, screen.design((start + column) / 2.0f, row + 0.5f)};
                start = -1;
            }
        }
    }
    return best;
}

std::string rubAt(lk::Vec2 at) {
    std::ostringstream out;
    out << "down " << at.x - 12 << " " << at.y << "\nmove " << at.x << " " << at.y + 6 << "\nmove "
        << at.x + 12 << " " << at.y << "\nmove " << at.x << " " << at.y - 6 << "\nup " << at.x - 12 << " "
        << at.y << "\nwait 0.5\n";  // the tray slides back home
    return out.str();
}

std::string tapAt(lk::Vec2 at) {
    std::ostringstream out;
    out << "tap " << at.x << " " << at.y << "\nwait 0.27\n";  // the tools' slide freezes the tray 0.25 s
    return out.str();
}

struct Shape {
    const char* window;
    float visibleWidth;  // of the area the launch chooses
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.window; }

class TrayReach : public ::testing::TestWithParam<Shape> {};

TEST_P(TrayReach, EveryToolIsTappedWhereItIsDrawnAndPaints) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    const Shape& shape = GetParam();
    {
        LukiraRun look(std::string("tray-look-") + shape.window);
        ASSERT_EQ(look.run("wait 0.6\nshot rest.png\n", {"--start", "canvas:0", "--window", shape.window}), 0)
            << look.output;
        lk::image::Image rest = look.shot("rest.png");
        ASSERT_FALSE(rest.empty());
        Screen screen(rest, shape.visibleWidth);
        const float tray = shape.visibleWidth - 220;  // the tray's side of the screen

        // Each crayon shows a body of its own colour, at least 40 units long,
        // wholly inside the visible area; the chosen one (11) stands 50 further out.
        Found crayons[12];
        for (int k = 0; k < 12; ++k) {
            crayons[k] = findDrawn(rest, screen, kCrayons[k], tray);
            EXPECT_GE(crayons[k].run, 40) << "crayon " << k;
            EXPECT_GT(crayons[k].at.x, 0) << "crayon " << k;
            EXPECT_LT(crayons[k].at.x + crayons[k].run / 2, shape.visibleWidth) << "crayon " << k;
        }
        auto leftEnd = [](const Found& found) { return found.at.x - found.run / 2; };
        EXPECT_LT(leftEnd(crayons[11]), leftEnd(crayons[10]) - 40) << "the chosen crayon stands out";
        Found eraser = findDrawn(rest, screen, kEraserRubber, tray);
        Found toggle = findDrawn(rest, screen, kToggleFace, tray);
        EXPECT_GT(eraser.run, 20);
        EXPECT_GT(toggle.run, 12);  // its face, around the icon

        // Tap each where it is drawn and rub a spot of the background; the
        // eraser rubs over crayon 0's spot; in pattern mode crayon 2 rubs a spot.
        std::string script = "wait 0.6\n";
        auto spot = [](int k) { return lk::Vec2(140 + 110 * (k % 3), 150 + 110 * (k / 3)); };
        for (int k = 0; k < 12; ++k) script += tapAt(crayons[k].at) + rubAt(spot(k));
        script += "wait 1.0\nshot crayons.png\n" + tapAt(eraser.at) + rubAt(spot(0)) + tapAt(toggle.at);
        script += tapAt(crayons[2].at) + rubAt({560, 700}) + "wait 1.0\nshot tools.png\n";
        LukiraRun use(std::string("tray-use-") + shape.window);
        ASSERT_EQ(use.run(script, {"--start", "canvas:0", "--window", shape.window}), 0) << use.output;
        lk::image::Image painted = use.shot("crayons.png"), tools = use.shot("tools.png");
        ASSERT_FALSE(painted.empty());
        for (int k = 0; k < 12; ++k) {
            lk::Vec2 at = spot(k);
            int column = static_cast<int>(screen.left + at.x * screen.scale);
            int row = static_cast<int>(screen.top + (768 - at.y) * screen.scale);
            EXPECT_TRUE(near(painted.pixelAt(column, row), kCrayons[k], 3))
                << "crayon " << k << " painted its colour";
            if (k == 0) {
                EXPECT_TRUE(near(tools.pixelAt(column, row), lk::Color3B(255, 255, 255), 3))
                    << "the eraser rubbed it out";
            }
        }
        // The pattern crayon's spot holds more than one colour.
        int column = static_cast<int>(screen.left + 560 * screen.scale),
            row = static_cast<int>(screen.top + 68 * screen.scale);
        int coloured = 0, white = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -10; dx <= 10; ++dx) {
                lk::Color4B p = tools.pixelAt(column + dx, row + dy);
                if (near(p, lk::Color3B(255, 255, 255), 8))
                    ++white;
                else
                    ++coloured;
            }
        EXPECT_GT(coloured, 100) << "the toggle switched to patterns and the pattern painted";
    }
}

// 4:3; 5:4, where the tray stands 64 units further left; and a portrait
// window, letterboxed to 5:4. Small windows keep the runs quick; the
// colours are found at any scale.
INSTANTIATE_TEST_SUITE_P(Shapes, TrayReach,
                         ::testing::Values(Shape{"800x600", 1024}, Shape{"640x512", 960},
                                           Shape{"480x800", 960}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.window;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return "Window" + name;
                         });

}  // namespace
}  // namespace lukira_e2e
