// The check command of the asset tool: on a small fixture it names each kind
// of fault in the part it belongs to (a part reaching past a gap in its
// outline, a crumb too small to colour, a sliver, solid ink, a region shared
// by two parts or left partly white, a missing part image) and nothing else;
// over the built pictures every picture passes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "scenes/catalogue/part_positions.h"
#include "tests/assets/asset_files.h"

using namespace assettest;
namespace fs = std::filesystem;

namespace {

constexpr int kPicture = 22;  // eight parts

struct CheckRun {
    int status = -1;
    std::string output;
};

CheckRun runCheck(const std::string& resources, const std::string& ids) {
    std::string command = std::string(LUKIRA_ASSETC) + " check " + resources + " " + ids + " 2>&1";
    CheckRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    run.status = pclose(pipe);
    return run;
}

// The lines that report a fault (indented, not notes).
std::vector<std::string> failureLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("  ", 0) == 0 && line.rfind("  note:", 0) != 0) lines.push_back(line.substr(2));
    return lines;
}

// Eight 90 x 90 squares in a row, part k filling square k, each framed in ink.
struct Fixture {
    std::map<int, std::string> parts;      // replaces part k's shape
    std::map<int, std::string> frames;     // replaces square k's frame
    std::string extraInk;                  // more outline drawing
    std::map<int, std::string> extraPart;  // more shape for part k

    static int left(int k) { return 60 + 115 * (k - 1); }
    static std::string rect(int x, int y, int w, int h) {
        return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>";
    }

    std::string svg() const {
        std::ostringstream s;
        s << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768" viewBox="0 0 1024 768">)";
        for (int k = 1; k <= catalogue::kTotalParts[kPicture]; ++k) {
            s << "<g id=\"part" << k << "\" fill=\"#8ac\">";
            s << (parts.count(k) ? parts.at(k) : rect(left(k), 300, 90, 90));
            if (extraPart.count(k)) s << extraPart.at(k);
            s << "</g>";
        }
        s << R"(<g id="lineart" fill="none" stroke="#000" stroke-width="7">)";
        for (int k = 1; k <= catalogue::kTotalParts[kPicture]; ++k)
            s << (frames.count(k) ? frames.at(k) : rect(left(k), 300, 90, 90));
        s << extraInk << "</g></svg>";
        return s.str();
    }
};

class PictureCheckTool : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("lukira_picture_check_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Builds the fixture's images with the picture command, then checks them.
    CheckRun build(const Fixture& fixture, const char* removePart = nullptr) {
        fs::path svg = dir / "Art.svg", out = dir / "res";
        fs::remove_all(out);
        std::ofstream(svg) << fixture.svg();
        std::string command = std::string(LUKIRA_ASSETC) + " picture " + std::to_string(kPicture) + " " +
                              svg.string() + " " + out.string();
        if (std::system(command.c_str()) != 0) return {};
        if (removePart) fs::remove(out / "gfx/Art22" / removePart);
        return runCheck(out.string(), std::to_string(kPicture));
    }
};

}  // namespace

TEST_F(PictureCheckTool, ClosedWideRegionsPass) {
    CheckRun run = build(Fixture{});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Art22 programmer: ok"), std::string::npos) << run.output;
    EXPECT_TRUE(failureLines(run.output).empty()) << run.output;
}

TEST_F(PictureCheckTool, EachFaultIsNamedInItsPart) {
    const int x3 = Fixture::left(3), x5 = Fixture::left(5), x6 = Fixture::left(6), x7 = Fixture::left(7);
    struct Case {
        const char* name;
        Fixture fixture;
        const char* prefix;  // every failure line starts so
        const char* says;    // and one of them says this
    };
    std::vector<Case> cases;
    {
        Fixture f;  // the top edge of square 3 has a gap 30 px wide
        f.frames[3] = "<path d=\"M " + std::to_string(x3 + 30) + " 300 L " + std::to_string(x3) + " 300 L " +
                      std::to_string(x3) + " 390 L " + std::to_string(x3 + 90) + " 390 L " +
                      std::to_string(x3 + 90) + " 300 L " + std::to_string(x3 + 60) + " 300\"/>";
        cases.push_back({"gap", f, "part 3:", "px outside the outline"});
    }
    {
        Fixture f;  // part 5 also has a framed crumb of 20 x 20
        f.extraPart[5] = Fixture::rect(x5, 500, 20, 20);
        f.extraInk = Fixture::rect(x5, 500, 20, 20);
        cases.push_back({"crumb", f, "part 5:", "1 region too small to colour: "});
    }
    {
        Fixture f;  // a stroke 12 px inside square 6's left edge leaves a strip 5 px wide
        f.extraInk =
            "<path d=\"M " + std::to_string(x6 + 12) + " 300 L " + std::to_string(x6 + 12) + " 390\"/>";
        cases.push_back({"sliver", f, "part 6:", "a sliver"});
    }
    {
        Fixture f;  // a black disc 40 px across in square 7
        f.extraInk = "<circle cx=\"" + std::to_string(x7 + 45) + "\" cy=\"345\" r=\"20\" fill=\"#000\"/>";
        cases.push_back({"solid ink", f, "solid ink", "solid ink"});
    }
    {
        Fixture f;  // part 8 takes square 7's right third with no line between
        f.extraPart[8] = Fixture::rect(x7 + 60, 300, 30, 90);
        cases.push_back({"shared", f, "part 7:", "with part 8 with no line between them"});
    }
    {
        Fixture f;  // part 4 leaves a third of its square white
        f.parts[4] = Fixture::rect(Fixture::left(4), 300, 60, 90);
        cases.push_back({"white", f, "part 4:", "belong to no part"});
    }
    for (const Case& c : cases) {
        CheckRun run = build(c.fixture);
        EXPECT_NE(run.status, 0) << c.name << "\n" << run.output;
        std::vector<std::string> lines = failureLines(run.output);
        bool said = false;
        for (const std::string& line : lines) {
            EXPECT_EQ(line.rfind(c.prefix, 0), 0u) << c.name << ": " << line;
            said = said || line.find(c.says) != std::string::npos;
        }
        EXPECT_TRUE(said) << c.name << "\n" << run.output;
    }
}

TEST_F(PictureCheckTool, MissingPartImageIsAFailureNotACrash) {
    CheckRun run = build(Fixture{}, "2.png");
    EXPECT_NE(run.status, 0);
    std::vector<std::string> lines = failureLines(run.output);
    ASSERT_EQ(lines.size(), 1u) << run.output;
    EXPECT_EQ(lines[0].rfind("part 2: cannot open", 0), 0u) << run.output;
    EXPECT_NE(runCheck((dir / "nowhere").string(), "22").output.find("no outline"), std::string::npos);
    EXPECT_NE(runCheck((dir / "res").string(), "30").status, 0);
}

// Every built picture is closed, free of crumbs, slivers and solid ink, and
// colours part by part.
TEST(BuiltPictures, PassTheCheck) {
    std::string ids;
    for (int id = 0; id < catalogue::kPictureCount; ++id) ids += std::to_string(id) + " ";
    CheckRun run = runCheck(resourceFolder(), ids);
    EXPECT_EQ(run.status, 0) << run.output;
}
