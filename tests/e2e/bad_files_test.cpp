// The resource and data files the game reads, replaced in turn by garbage,
// a truncated copy, an empty file, a folder or a tiny image announcing a
// huge picture: each run either plays through the screens that read the
// file or refuses to start with a message naming it; none crashes or
// aborts, and the child's saved work is never lost. Also the command-line
// paths that went wrong: a relative resource folder, a folder as script.
#include <gtest/gtest.h>

#include "tests/e2e/lukira_run.h"
#include "tests/support/hostile_files.h"

namespace lukira_e2e {
namespace {

enum class Form { Garbage, Truncated, Empty, Folder, HugeImage };
const char* const kFormNames[] = {"garbage", "truncated", "empty", "folder", "huge image"};

void spoil(const fs::path& file, Form form) {
    std::string original = readText(file);
    fs::remove_all(file);
    switch (form) {
        case Form::Garbage: {
            std::string junk(std::max<size_t>(original.size(), 64), '\0');
            for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919 + 13) % 251);
            std::ofstream(file, std::ios::binary) << junk;
            break;
        }
        case Form::Truncated:
            std::ofstream(file, std::ios::binary) << original.substr(0, original.size() / 2);
            break;
        case Form::Empty:
            std::ofstream(file, std::ios::binary).flush();
            break;
        case Form::Folder:
            fs::create_directories(file / "inner");
            break;
        case Form::HugeImage:
            std::ofstream(file, std::ios::binary) << lk::testing::asText(lk::testing::hugeHeaderPng());
            break;
    }
}

// What each file's screens are put through.
const char* const kPainting =
    "wait 1.0\ntap 284 441\nwait 1.5\ndown 560 168\nmove 570 160\nmove 580 175\n"
    "up 570 175\nwait 0.5\ntap 60 708\nwait 2.0\n";  // picture 0, painted, saved
const char* const kFarewell = "wait 0.5\nkey back\nwait 1.2\ntap 110 710\nwait 3.0\n";
const char* const kGlance = "wait 1.0\n";

struct BadFile {
    const char* name;   // under the resource folder, or "data/" + a file of the data folder
    const char* start;  // the first screen
    const char* script;
    bool mayRefuseStart;  // the settings: a clear refusal is the answer
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

class BadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, EachFormStartsOrRefusesClearlyAndNeverLosesWork) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    const BadFile bad = GetParam();
    const std::string name = bad.name;
    const bool dataFile = name.rfind("data/", 0) == 0;
    const bool image = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    for (Form form : {Form::Garbage, Form::Truncated, Form::Empty, Form::Folder, Form::HugeImage}) {
        if (form == Form::HugeImage && !image) continue;
        SCOPED_TRACE(name + " as " + kFormNames[static_cast<int>(form)]);
        LukiraRun run("bad");
        const fs::path resources = run.dir / "res";
        fs::copy(LUKIRA_BUILT_RESOURCES, resources, fs::copy_options::recursive);
        fs::create_directories(run.data());
        // Another picture's saved work, which no spoiled file may cost.
        const fs::path keptWork = run.data() / "Art1OBJWork.png";
        fs::copy_file(resources / "gfx/Art1/LineArt.png", keptWork);
        const std::string keptBytes = readText(keptWork);
        if (dataFile) {
            std::ofstream(run.data() / name.substr(5)) << "placeholder";
            spoil(run.data() / name.substr(5), form);
        } else {
            spoil(resources / name, form);
        }
        int code = run.run(bad.script, {"--resources", resources.string(), "--start", bad.start});
        EXPECT_NE(code, -1) << "crashed: " << run.output;
        EXPECT_EQ(run.output.find("terminate called"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
        if (code != 0) {
            EXPECT_TRUE(bad.mayRefuseStart) << run.output;
            EXPECT_NE(run.output.find("lukira: "), std::string::npos) << run.output;
            EXPECT_NE(run.output.find(fs::path(name).filename().string()), std::string::npos) << run.output;
        }
        EXPECT_EQ(readText(keptWork), keptBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadFiles,
    ::testing::Values(BadFile{"settings/lukira.json", "menu", kGlance, true},
                      BadFile{"gfx/SceneSplash/splash.jpg", "splash", "wait 2.0\n", false},
                      BadFile{"tpack/SceneMenu.png", "menu", kGlance, false},
                      BadFile{"gfx/SceneMenu/BGMenu.jpg", "menu", kGlance, false},
                      BadFile{"gfx/Art0/LineArt.png", "chooser", kPainting, false},
                      BadFile{"gfx/Art0/1.png", "chooser", kPainting, false},
                      BadFile{"tpack/ScenePilihGambar.plist", "chooser", kPainting, false},
                      BadFile{"tpack/ScenePilihGambar.png", "chooser", kPainting, false},
                      BadFile{"tpack/SceneLukira.png", "chooser", kPainting, false},
                      BadFile{"data/Art0OBJWork.png", "chooser", kPainting, false},
                      BadFile{"spine/bye.json", "menu", kFarewell, false},
                      BadFile{"spine/bye.atlas", "menu", kFarewell, false},
                      BadFile{"spine/bye.png", "menu", kFarewell, false},
                      BadFile{"internal/data/aadt.tavi", "menu", kGlance, false},
                      BadFile{"data/settings.sqlite", "menu", kGlance, false}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        std::string id;
        for (const char* c = info.param.name; *c; ++c)
            id += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return id;
    });

TEST(StartPaths, ARelativeResourceFolderStartsAndAFolderAsScriptIsRefused) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun run("paths");
    const std::string relative = fs::relative(LUKIRA_BUILT_RESOURCES, fs::current_path()).string();
    ASSERT_FALSE(relative.empty());
    ASSERT_NE(relative[0], '/');
    EXPECT_EQ(run.run("wait 0.5\n", {"--resources", relative}), 0) << run.output;
    EXPECT_EQ(run.output.find("not valid JSON"), std::string::npos) << run.output;

    fs::create_directories(run.dir / "folder-script");
    EXPECT_EQ(run.runBare({"--headless", "--script", (run.dir / "folder-script").string(), "--data-dir",
                           run.data().string()}),
              2);
    EXPECT_NE(run.output.find("is a folder"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace lukira_e2e
