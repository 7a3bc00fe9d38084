// The game hosted by a Java program in a real VM (-Xcheck:jni): it opens a
// picture, takes a photo, the Java host copies it into the gallery and
// confirms with its own text, which the game shows exactly; the host's
// pause and resume stop and restart the frame loop and the music; the run
// ends cleanly without a JNI warning.
#include <gtest/gtest.h>

#include "tests/e2e/lukira_run.h"

namespace {

using lukira_e2e::LukiraRun;

TEST(HostedGame, APhotoReachesTheGalleryAndTheHostsTextIsShownAndPauseStopsFramesAndMusic) {
    if (!lukira_e2e::resourcesBuilt()) GTEST_SKIP() << "the resource folder is not built";
    LukiraRun run("hosted");
    const std::string confirmation =
        "Foto sudah masuk galeri \xE2\x80\x94 bagus sekali, Kakak! \xF0\x9F\x93\xB7";
    std::ofstream(run.dir / "script.txt") << "wait 1.0\ntap 571 457\nwait 1.5\ntap 60 60\nwait 6.0\n";
    run.runBare({"-Xcheck:jni",
                 "-cp",
                 LUKIRA_HOSTED_CLASS_PATH,
                 "lukira.test.HostedGame",
                 LUKIRA_HOSTED_LIBRARY,
                 run.gallery().string(),
                 confirmation,
                 "--headless",
                 "--resources",
                 LUKIRA_BUILT_RESOURCES,
                 "--seed",
                 "3",
                 "--start",
                 "chooser",
                 "--script",
                 (run.dir / "script.txt").string(),
                 "--shots",
                 run.shots().string(),
                 "--data-dir",
                 run.data().string(),
                 "--gallery",
                 run.gallery().string(),
                 "--sound-log",
                 (run.dir / "sound.txt").string(),
                 "--content-base",
                 "http://127.0.0.1:9"});
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("hosted: paused at game time"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"Screenshot Captured\": \"" + confirmation + "\""), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("WARNING"), std::string::npos) << run.output;

    std::vector<lukira_e2e::fs::path> photos;
    for (const auto& entry : lukira_e2e::fs::directory_iterator(run.gallery()))
        photos.push_back(entry.path());
    ASSERT_EQ(photos.size(), 1u);
    const std::string name = photos[0].filename().string();
    EXPECT_EQ(name.rfind("OmbiraLukira-", 0), 0u) << name;
    EXPECT_EQ(lukira_e2e::readText(photos[0]), lukira_e2e::readText(run.data() / name));
    EXPECT_FALSE(lk::image::decodeImageFile(photos[0].string()).empty());

    // A game theme started with the picture; the background paused it, never stopped it.
    std::vector<std::string> sounds = run.sounds();
    auto theme = std::find_if(sounds.begin(), sounds.end(), [](const std::string& line) {
        return line.rfind("music sfx/gameplay", 0) == 0;
    });
    ASSERT_NE(theme, sounds.end()) << lukira_e2e::readText(run.dir / "sound.txt");
    EXPECT_EQ(std::find(theme, sounds.end(), "music stop"), sounds.end());
}

}  // namespace
