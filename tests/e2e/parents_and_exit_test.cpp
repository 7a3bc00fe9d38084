// The real program from the title through the parents' area and out: the
// music switch off and on, the colour gate (the seed fixes its questions)
// after one wrong tap, each link of the about page, back to the title, then
// the back key, the exit button and the farewell ending the process.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/e2e/lukira_run.h"

namespace lukira_e2e {
namespace {

// Game time after the script's first `lines` lines: the host steps 1/60 s
// per frame, a wait rounded to whole frames, a tap two frames, any other
// input one, a shot none.
double scriptTime(const std::string& script, int lines) {
    std::istringstream in(script);
    double frames = 0;
    std::string line;
    for (int n = 0; n < lines && std::getline(in, line); ++n) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        double seconds = 0;
        if (verb == "wait" && words >> seconds)
            frames += std::floor(seconds * 60.0 + 0.5);
        else if (verb == "tap")
            frames += 2;
        else if (verb != "shot" && !verb.empty())
            frames += 1;
    }
    return frames / 60.0;
}

TEST(ParentsAndExit, MusicSwitchGateAboutLinksAndTheFarewellEndingTheGame) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun run("parents");
    // With seed 3 the gate asks green, blue, red and, after the wrong yellow,
    // blue, yellow, red.
    const std::string beforeExit =
        "wait 1.0\nshot title.png\ntap 198 30\nwait 2.8\nshot parents.png\n"  // the parents' button
        "tap 306 354\nwait 0.5\nshot music-off.png\ntap 306 354\nwait 0.5\n"  // music off, then on
        "tap 718 354\nwait 2.0\nshot gate.png\n"                              // the gate
        "tap 368 260\nwait 0.4\nshot gate-wrong.png\nwait 1.6\nshot gate-new.png\n"
        "tap 801 260\nwait 0.2\ntap 368 260\nwait 0.2\ntap 223 260\nwait 1.6\nshot about.png\n"
        "tap 286 371\nwait 0.3\ntap 512 371\nwait 0.3\ntap 737 371\nwait 0.3\n"  // each link once
        "tap 273 171\nwait 0.3\ntap 843 175\nwait 0.3\n"
        "tap 60 708\nwait 0.8\nshot parents-again.png\ntap 60 708\nwait 1.0\nshot title-again.png\n"
        "key back\nwait 1.2\nshot exit.png\ntap 110 710\n";
    ASSERT_EQ(
        run.run(beforeExit + "wait 1.0\nshot farewell.png\nwait 2.0\nshot never.png\n", {"--start", "menu"}),
        0)
        << run.output;

    // The farewell ends the game 2.0 s after it started (the exit tap), before the script does.
    std::string ended = "the game ended itself at game time ";
    size_t at = run.output.find(ended);
    ASSERT_NE(at, std::string::npos) << run.output;
    double endTime = std::stod(run.output.substr(at + ended.size()));
    EXPECT_NEAR(endTime, scriptTime(beforeExit, 1000) + 2.0, 0.05);
    EXPECT_TRUE(fs::exists(run.shots() / "farewell.png"));
    EXPECT_FALSE(fs::exists(run.shots() / "never.png"));

    // Every link went to the host once, in the page's order, as the settings file names them.
    std::vector<std::string> opened;
    std::istringstream out(run.output);
    const std::string would = "headless: would open ";
    for (std::string line; std::getline(out, line);) {
        size_t found = line.find(would);
        if (found != std::string::npos) opened.push_back(line.substr(found + would.size()));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://plus.lukira.example/lukira",
                                                "https://facebook.lukira.example/lukira",
                                                "https://twitter.lukira.example/lukira",
                                                "mailto:halo@lukira.example", "https://www.lukira.example"}));

    // The screens in order; the about page only after the gate.
    EXPECT_EQ(readText(run.data() / "analytics.jsonl"),
              "{\"method\":\"logScreen\",\"args\":[\"SceneMenu\"]}\n"
              "{\"method\":\"logScreen\",\"args\":[\"SceneKhususOrtu\"]}\n"
              "{\"method\":\"logScreen\",\"args\":[\"ScenePersetujuan\"]}\n"
              "{\"method\":\"logScreen\",\"args\":[\"SceneSettings\"]}\n"
              "{\"method\":\"logScreen\",\"args\":[\"SceneKhususOrtu\"]}\n"
              "{\"method\":\"logScreen\",\"args\":[\"SceneMenu\"]}\n"
              "{\"method\":\"logScreen\",\"args\":[\"SceneExit\"]}\n"
              "{\"method\":\"logScreen\",\"args\":[\"SceneBye\"]}\n");

    // Music off stops the theme at once, on starts it again; the farewell
    // stops it and its goodbye comes through the voice folder, last of all.
    std::vector<std::string> sounds = run.sounds();
    std::vector<std::string> heard{"music sfx/theme.ogg loop",
                                   "effect sfx/touch.ogg",
                                   "effect sfx/touch.ogg",
                                   "music stop",
                                   "effect sfx/touch.ogg",
                                   "music sfx/theme.ogg loop",
                                   "music stop",
                                   "effect sfx/voices_id/bye.ogg"};
    EXPECT_EQ(inOrder(sounds, heard), heard) << joined(sounds);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "effect sfx/voices_id/bye.ogg");
    // After the music comes back on, one touch per handled tap and none while
    // the gate is dead: the settings button, the wrong tap and three right
    // ones, five links, two close buttons, the back key and the exit button.
    auto gateStart = std::find(sounds.begin(), sounds.end(), "music sfx/theme.ogg loop") + 1;
    gateStart = std::find(gateStart, sounds.end(), "music sfx/theme.ogg loop");
    EXPECT_EQ(std::count(gateStart, sounds.end(), "effect sfx/touch.ogg"), 5 + 5 + 2 + 1 + 1)
        << joined(sounds);

    // The wrong tap tints the words red; the screens are all drawn.
    lk::image::Image gate = run.shot("gate.png"), wrong = run.shot("gate-wrong.png");
    EXPECT_EQ(pixelsNear(gate, 297, 399, 20, lk::Color3B(250, 100, 90), 45), 0);
    EXPECT_GT(pixelsNear(wrong, 297, 399, 20, lk::Color3B(250, 100, 90), 45), 300);
    for (const char* name : {"title.png", "parents.png", "music-off.png", "gate-new.png", "about.png",
                             "parents-again.png", "title-again.png", "exit.png", "farewell.png"}) {
        double level = brightness(run.shot(name));
        EXPECT_GT(level, 40) << name;
        EXPECT_LT(level, 253) << name;
    }
}

}  // namespace
}  // namespace lukira_e2e
