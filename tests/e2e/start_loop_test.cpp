// The real program, headless: from launch through the splash and the title
// to the chooser and a picture, with screenshots and the files it leaves;
// and a clear failure when the settings file is missing.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/image/image.h"
#include "engine/image/image_decoder.h"

extern char** environ;
namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int code = -1;
    std::string output;
};

// Runs lukira with `arguments`, its output and errors into one text.
ProgramRun runLukira(std::vector<std::string> arguments, const fs::path& outputFile) {
    arguments.insert(arguments.begin(), LUKIRA_BINARY);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    ProgramRun run;
    if (posix_spawn(&child, LUKIRA_BINARY, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

class StartLoop : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lukira-e2e-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "shots");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// Mean brightness of a screenshot's pixels, 0..255; -1 when unreadable.
double brightness(const fs::path& shot) {
    lk::image::Image image = lk::image::decodeImageFile(shot.string());
    if (image.empty()) return -1;
    double sum = 0;
    for (size_t i = 0; i < image.bytes().size(); i += 4) sum += image.bytes()[i] + image.bytes()[i + 1] + image.bytes()[i + 2];
    return sum / (image.bytes().size() / 4 * 3.0);
}

TEST_F(StartLoop, LaunchThroughSplashAndTitleToChooserAndPicture) {
    if (!fs::exists(fs::path(LUKIRA_BUILT_RESOURCES) / "settings/lukira.json")) GTEST_SKIP() << "resources not built";
    std::ofstream(dir / "visit.txt") << "wait 1.5\nshot splash.png\nwait 3.6\nshot title.png\nwait 1.0\n"
                                        "tap 763 285\nwait 1.2\nshot chooser.png\ntap 745 57\nwait 0.8\n"
                                        "shot page2.png\ntap 571 457\nwait 1.0\nshot picture.png\n";
    ProgramRun run = runLukira({"--headless", "--seed", "3", "--script", (dir / "visit.txt").string(), "--shots",
                         (dir / "shots").string(), "--data-dir", (dir / "data").string(), "--gallery",
                         (dir / "gallery").string(), "--content-base", "http://127.0.0.1:9"},
                        dir / "out.txt");
    ASSERT_EQ(run.code, 0) << run.output;
    for (const char* shot : {"splash.png", "title.png", "chooser.png", "page2.png", "picture.png"}) {
        lk::image::Image image = lk::image::decodeImageFile((dir / "shots" / shot).string());
        EXPECT_EQ(image.width(), 1024) << shot;
        EXPECT_EQ(image.height(), 768) << shot;
    }
    // Each screen is drawn: none of the shown screens is black or blank.
    for (const char* shot : {"splash.png", "title.png", "chooser.png", "page2.png"}) {
        double level = brightness(dir / "shots" / shot);
        EXPECT_GT(level, 40) << shot;
        EXPECT_LT(level, 250) << shot;
    }
    EXPECT_NE(brightness(dir / "shots" / "chooser.png"), brightness(dir / "shots" / "page2.png"));

    std::ifstream analytics(dir / "data" / "analytics.jsonl");
    std::stringstream lines;
    lines << analytics.rdbuf();
    EXPECT_EQ(lines.str(), "{\"method\":\"logScreen\",\"args\":[\"SceneMenu\"]}\n"
                           "{\"method\":\"logScreen\",\"args\":[\"ScenePilihGambar\"]}\n"
                           "{\"method\":\"logScreen\",\"args\":[\"SceneLukiraVector\"]}\n");
    EXPECT_TRUE(fs::exists(dir / "data" / "settings.sqlite"));
    EXPECT_NE(run.output.find("first frame drawn"), std::string::npos);
    EXPECT_EQ(run.output.find("0123456789abcdef"), std::string::npos);
}

TEST_F(StartLoop, MissingSettingsFileIsAClearErrorNamingIt) {
    fs::create_directories(dir / "empty-resources");
    ProgramRun run = runLukira({"--headless", "--resources", (dir / "empty-resources").string(), "--data-dir",
                         (dir / "data").string()},
                        dir / "out.txt");
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.output.find("settings/lukira.json"), std::string::npos) << run.output;
}

}  // namespace
