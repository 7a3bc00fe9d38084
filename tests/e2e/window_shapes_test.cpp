// The real program in a window that changes shape: resized to wide,
// 5:4 and portrait shapes, back, and into and out of full screen. The
// visible area chosen at launch stays; each frame shows it whole with black
// bars, and a tap on a known button lands on it every time. Touches that
// begin in a bar are dropped.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/vec2.h"
#include "tests/e2e/lukira_run.h"

namespace lukira_e2e {
namespace {

// Where design point (x, y) of a 1024 x 768 visible area lies in a shot
// that fits it with bars: {column, row from the top}.
struct Fit {
    float scale, left, top;
    explicit Fit(const lk::image::Image& shot)
        : scale(std::min(shot.width() / 1024.0f, shot.height() / 768.0f)),
          left((shot.width() - 1024 * scale) / 2),
          top((shot.height() - 768 * scale) / 2) {}
    lk::Color4B at(const lk::image::Image& shot, float x, float y) const {
        return shot.pixelAt(static_cast<int>(left + x * scale), static_cast<int>(top + (768 - y) * scale));
    }
};

bool isBlack(lk::Color4B p) { return p.r < 8 && p.g < 8 && p.b < 8; }

// Pixels of the bars (outside the fitted area) that are not black.
int drawnInBars(const lk::image::Image& shot) {
    Fit fit(shot);
    int drawn = 0;
    for (int row = 0; row < shot.height(); row += 3) {
        for (int column = 0; column < shot.width(); column += 3) {
            bool inside = column >= static_cast<int>(fit.left) &&
                          column < static_cast<int>(shot.width() - fit.left) &&
                          row >= static_cast<int>(fit.top) && row < static_cast<int>(shot.height() - fit.top);
            if (!inside && !isBlack(shot.pixelAt(column, row))) ++drawn;
        }
    }
    return drawn;
}

TEST(WindowShapes, ResizeAndFullScreenKeepTheLaunchAreaAndTapsHitTheirButtons) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun run("shapes");
    struct Case {
        const char* change;
        int width, height;  // of the shots after it
    } cases[] = {
        {"window 1366x768", 1366, 768}, {"window 960x768", 960, 768},
        {"window 600x1000", 600, 1000}, {"window 1024x768", 1024, 768},
        {"window 1366x768", 1366, 768}, {"key f11", 1024, 768},  // the headless display's size
        {"key f11", 1366, 768},
    };
    std::ostringstream script;
    script << "wait 2.0\n";
    int n = 0;
    for (const Case& c : cases) {
        // Play on the title, then the chooser's back button.
        script << c.change << "\nwait 0.3\nshot title" << n << ".png\ntap 763 285\nwait 1.2\nshot chooser"
               << n << ".png\ntap 60 708\nwait 1.5\n";
        ++n;
    }
    ASSERT_EQ(run.run(script.str(), {"--start", "menu"}), 0) << run.output;

    std::string screens;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(cases[i].change + std::string(" #") + std::to_string(i));
        for (std::string name : {"title", "chooser"}) {
            lk::image::Image shot = run.shot(name + std::to_string(i) + ".png");
            ASSERT_EQ(shot.width(), cases[i].width);
            ASSERT_EQ(shot.height(), cases[i].height);
            EXPECT_EQ(drawnInBars(shot), 0) << name;
            // The design area's four corners are drawn: the whole area shows.
            Fit fit(shot);
            for (lk::Vec2 corner : {lk::Vec2(2, 2), lk::Vec2(1021, 2), lk::Vec2(2, 765), lk::Vec2(1021, 765)})
                EXPECT_FALSE(isBlack(fit.at(shot, corner.x, corner.y)))
                    << name << " " << corner.x << "," << corner.y;
        }
        // The title's play button, where it was tapped.
        lk::image::Image title = run.shot("title" + std::to_string(i) + ".png");
        lk::Color4B play = Fit(title).at(title, 705, 285);  // left of its white triangle
        EXPECT_GT(play.g, 150);
        EXPECT_LT(play.r, 120);
        screens += "SceneMenu ScenePilihGambar ";
    }
    // Every play tap opened the chooser, every back tap the title.
    std::string seen;
    std::istringstream log(readText(run.data() / "analytics.jsonl"));
    for (std::string line; std::getline(log, line);) {
        size_t at = line.find("[\"");
        if (at != std::string::npos) seen += line.substr(at + 2, line.find('"', at + 2) - at - 2) + " ";
    }
    EXPECT_EQ(seen, screens + "SceneMenu ");
}

// A rub that begins in a bar does not paint, even where it moves on into
// the picture; the same rub begun inside (clear of the undo button) paints.
TEST(WindowShapes, TouchesBeganInABarAreDropped) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun run("bars");
    std::string rub = "move 100 400\nmove 300 420\nmove 500 400\nmove 520 380\n";
    ASSERT_EQ(run.run("wait 1.5\ndown -60 400\n" + rub +
                          "up 520 380\nwait 0.8\nshot from-bar.png\n"
                          "down 130 400\n" +
                          rub + "up 520 380\nwait 0.8\nshot from-inside.png\n",
                      {"--start", "canvas:0", "--window", "1366x768"}),
              0)
        << run.output;
    lk::image::Image fromBar = run.shot("from-bar.png"), fromInside = run.shot("from-inside.png");
    ASSERT_EQ(fromBar.width(), 1366);
    const lk::Color3B kDarkBrown(156, 67, 34);  // the tool a visit starts with
    int before = 0, after = 0;
    for (int x = 150; x <= 450; x += 50) {
        before += pixelsNear(fromBar, 171 + x, 410, 6, kDarkBrown);
        after += pixelsNear(fromInside, 171 + x, 410, 6, kDarkBrown);
    }
    EXPECT_EQ(before, 0);
    EXPECT_GT(after, 100);
    EXPECT_EQ(drawnInBars(fromInside), 0);
}

}  // namespace
}  // namespace lukira_e2e
