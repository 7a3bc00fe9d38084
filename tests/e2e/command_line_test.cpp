// The real program's command line: help and version, errors that name the
// option, output folders that are made, and a clear refusal when a window is
// asked for and no display answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "tests/e2e/lukira_run.h"

namespace lukira_e2e {
namespace {

// Asking for help or the version is a success and exits with 0, while a mistake in the options
// exits with 2. The expected text is only a fragment, so wording around it may change.
TEST(CommandLine, HelpVersionAndBadOptionsExitAsAProgramShould) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* shown;
    };
    const Case cases[] = {
        {{"--help"}, 0, "--window WxH"},
        {{"--version"}, 0, "lukira 1."},
        {{"--bogus"}, 2, "unknown or ambiguous option --bogus"},
        {{"--window=800"}, 2, "--window needs WIDTHxHEIGHT"},
        {{"--seed"}, 2, "--seed needs a value"},
    };
    for (const Case& c : cases) {
        LukiraRun run("options");
        EXPECT_EQ(run.runBare(c.args), c.code) << c.args[0] << ": " << run.output;
        EXPECT_NE(run.output.find(c.shown), std::string::npos) << c.args[0] << ": " << run.output;
    }
}

// The screenshot and gallery folders share a parent that does not exist yet, and the sound log
// needs a folder of its own, so the program has to create whole paths and not just the last level.
TEST(CommandLine, OutputFoldersNamedOnTheCommandLineAreMade) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun run("folders");
    std::ofstream(run.dir / "script.txt") << "wait 0.1\nshot first.png\n";
    fs::path shots = run.dir / "new" / "shots";
    fs::path gallery = run.dir / "new" / "gallery";
    ASSERT_EQ(run.runBare({"--headless", "--script", (run.dir / "script.txt").string(), "--shots",
                           shots.string(), "--gallery", gallery.string(), "--data-dir", run.data().string(),
                           "--sound-log", (run.dir / "logs" / "sound.txt").string(), "--content-base="}),
              0)
        << run.output;
    EXPECT_TRUE(fs::exists(shots / "first.png"));
    EXPECT_TRUE(fs::is_directory(gallery));
    EXPECT_TRUE(fs::exists(run.dir / "logs" / "sound.txt"));
    EXPECT_NE(run.output.find("no launch reports are sent"), std::string::npos) << run.output;

    // A plain file in the middle of the path makes creating the folder fail whatever rights the
    // user has, which removing write permission would not ensure for root. The options themselves
    // are well formed, so the exit code is 1, not the 2 of a usage mistake.
    std::ofstream(run.dir / "blocker") << "a file";
    EXPECT_EQ(run.runBare({"--headless", "--shots", (run.dir / "blocker" / "shots").string()}), 1);
    EXPECT_NE(run.output.find("(--shots)"), std::string::npos) << run.output;
}

TEST(CommandLine, AStartClearsTheTemporariesAKillLeftInTheDataAndGalleryFolders) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun run("stale");
    // A temporary carries the finished file's name followed by .tmp- and six characters.
    const fs::path left[] = {run.data() / "Art7BGWork.png.tmp-Ab12Cd",
                             run.gallery() / "OmbiraLukira-1.png.tmp-x9Y8z7"};
    for (const fs::path& file : left) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "half a picture";
        // The time is set after the stream has closed, since writing would bring it back to now.
        // An hour's age makes the file look like one from an earlier run.
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // A finished photo lies beside the temporary and has to survive, so the clearing cannot simply
    // empty the folder.
    std::ofstream(run.gallery() / "Lukira cook 2026-01-01 10.00.00.png") << "a photo";
    ASSERT_EQ(run.run("wait 0.1\n"), 0) << run.output;
    for (const fs::path& file : left) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(run.gallery() / "Lukira cook 2026-01-01 10.00.00.png"));
}

// The waits add up to screenshots at about 0.5, 6 and 10 seconds. The notice must therefore
// outlast the change from splash to title and be gone by the third picture. The exit code stays 0,
// because an unwritable data folder costs the saved work but not the game.
TEST(CommandLine, ADataFolderThatCannotBeWrittenIsSaidOnScreenAndTheGamePlaysOn) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun run("readonly");
    std::ofstream(run.dir / "blocker") << "a file where the data folder would be";
    std::ofstream(run.dir / "script.txt")
        << "wait 0.5\nshot notice.png\nwait 5.5\nshot title.png\nwait 4\nshot later.png\n";
    ASSERT_EQ(run.runBare({"--headless", "--script", (run.dir / "script.txt").string(), "--shots",
                           run.shots().string(), "--data-dir", (run.dir / "blocker" / "data").string(),
                           "--gallery", run.gallery().string(), "--content-base="}),
              0)
        << run.output;
    EXPECT_NE(run.output.find("cannot be written: work and photos are not kept"), std::string::npos)
        << run.output;
    // The notice's pale strip along the foot of the splash, still there over
    // the title screen, gone after its time.
    const lk::Color3B strip(255, 244, 220);
    // The height 12 is near the foot of the picture because y counts upwards from the bottom.
    EXPECT_GT(pixelsNear(run.shot("notice.png"), 100, 12, 8, strip, 12), 200);
    EXPECT_GT(pixelsNear(run.shot("title.png"), 100, 12, 8, strip, 12), 200);
    EXPECT_EQ(pixelsNear(run.shot("later.png"), 100, 12, 8, strip, 12), 0);
}

// The child process inherits this environment. The Wayland display and the SDL driver choice are
// removed because either could give the program another way to open a window, and the test would
// then not reach the refusal.
TEST(CommandLine, WithoutADisplayAWindowIsRefusedInOneLine) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun run("nodisplay");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("DISPLAY", ":97", 1);  // no server answers there
    ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(run.runBare({"--data-dir", run.data().string()}), 1) << run.output;
    // The newline in the searched text checks that the message ends there.
    EXPECT_NE(run.output.find("lukira: no display: run with --headless, or set DISPLAY\n"), std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace lukira_e2e
