// The real program, headless, the whole loop from launch: splash, title,
// play, chooser, a picture, painting, back to the chooser showing the work,
// back to the title; with its screenshots, the sounds in the order they
// started, and the files it leaves. And a clear failure when the settings
// file is missing.
#include <gtest/gtest.h>

#include "tests/e2e/lukira_run.h"

namespace lukira_e2e {
namespace {

const lk::Color3B kDarkBrown(156, 67, 34);  // crayon 11, the tool a visit starts with

TEST(StartLoop, LaunchThroughTitleChooserAndPaintingBackToTheTitle) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun run("loop");
    ASSERT_EQ(run.run("wait 1.5\nshot splash.png\nwait 3.6\nshot title.png\nwait 1.0\n"
                      "tap 763 285\nwait 1.2\nshot chooser.png\n"  // play
                      "tap 284 441\nwait 1.5\nshot canvas.png\n"   // slot 0: the astronaut
                      "down 560 168\nmove 570 160\nmove 580 175\nmove 560 160\nmove 570 175\nup 570 175\n"
                      "wait 0.7\nshot painted.png\n"
                      "tap 60 708\nwait 2.0\nshot chooser-work.png\n"   // back to the chooser
                      "tap 60 708\nwait 1.5\nshot title-again.png\n"),  // and to the title
              0)
        << run.output;

    for (const char* name : {"splash.png", "title.png", "chooser.png", "canvas.png", "painted.png",
                             "chooser-work.png", "title-again.png"}) {
        lk::image::Image shot = run.shot(name);
        EXPECT_EQ(shot.width(), 1024) << name;
        EXPECT_EQ(shot.height(), 768) << name;
        // Each screen is drawn: none is black or blank.
        EXPECT_GT(brightness(shot), 40) << name;
        EXPECT_LT(brightness(shot), 250) << name;
    }
    // The play button's green on the title; the stroke on the body of the
    // astronaut; the chooser's slot 0 showing it at a quarter size afterwards.
    EXPECT_GT(pixelsNear(run.shot("title.png"), 763, 285, 30, lk::Color3B(40, 190, 20), 60), 200);
    EXPECT_EQ(pixelsNear(run.shot("canvas.png"), 568, 168, 10, kDarkBrown), 0);
    EXPECT_GT(pixelsNear(run.shot("painted.png"), 568, 168, 10, kDarkBrown), 150);
    EXPECT_EQ(pixelsNear(run.shot("chooser.png"), 298, 401, 4, kDarkBrown), 0);
    EXPECT_GT(pixelsNear(run.shot("chooser-work.png"), 298, 401, 4, kDarkBrown), 8);

    // What was heard, in order: the jingle, the title's greeting and theme,
    // the play button, a game theme with the picture, the back button, the
    // title theme again with the chooser, and the greeting on the way back.
    std::vector<std::string> heard{
        "effect sfx/tavimedia.ogg", "effect sfx/title.ogg", "music sfx/theme.ogg loop",
        "effect sfx/touch.ogg",     "music stop",           "music sfx/gameplay",
        "effect sfx/touch.ogg",     "music stop",           "music sfx/theme.ogg loop",
        "effect sfx/title.ogg",     "effect sfx/touch.ogg"};
    EXPECT_EQ(inOrder(run.sounds(), heard), heard) << joined(run.sounds());
    // The title theme was not restarted when the title came back: it already played.
    std::vector<std::string> sounds = run.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "music sfx/theme.ogg loop"), 2) << joined(sounds);

    EXPECT_EQ(readText(run.data() / "analytics.jsonl"),
              "{\"method\":\"logScreen\",\"args\":[\"SceneMenu\"]}\n"
              "{\"method\":\"logScreen\",\"args\":[\"ScenePilihGambar\"]}\n"
              "{\"method\":\"logScreen\",\"args\":[\"SceneLukiraVector\"]}\n"
              "{\"method\":\"logScreen\",\"args\":[\"ScenePilihGambar\"]}\n"
              "{\"method\":\"logScreen\",\"args\":[\"SceneMenu\"]}\n");
    EXPECT_TRUE(fs::exists(run.data() / "settings.sqlite"));
    EXPECT_TRUE(fs::exists(run.data() / "Art0OBJWork.png"));
    EXPECT_NE(run.output.find("launch report /api/app_install"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("first frame drawn"), std::string::npos);
    // The content service's key never reaches the log.
    EXPECT_EQ(run.output.find("dc5ff22354ad0fedd22a5f317cecd4c6"), std::string::npos);
}

TEST(StartLoop, MissingSettingsFileIsAClearErrorNamingIt) {
    LukiraRun run("nosettings");
    fs::create_directories(run.dir / "empty-resources");
    EXPECT_NE(run.runBare({"--headless", "--resources", (run.dir / "empty-resources").string(), "--data-dir",
                           run.data().string()}),
              0);
    EXPECT_NE(run.output.find("settings/lukira.json"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace lukira_e2e
