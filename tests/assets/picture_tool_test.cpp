// The picture command of the asset tool on a small fixture: every part image
// is centred on its catalogue position (fractional ones included), later parts
// cut earlier ones, the outline's ink cuts every part, wrong part counts fail,
// and the output is repeatable.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scenes/catalogue/part_positions.h"
#include "tests/assets/asset_files.h"

using namespace assettest;
namespace fs = std::filesystem;

namespace {

constexpr int kPicture = 5;  // every position of this picture has a fractional part

class PictureTool : public ::testing::Test {
protected:
    static constexpr const char* kRing =
        R"(<circle cx="950" cy="60" r="20" fill="none" stroke="#000" stroke-width="7"/>)";

    fs::path dir = fs::temp_directory_path() / ("lukira_picture_tool_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Part k is a 40 x 30 rectangle whose top-left corner is 10 units left of and above its position.
    // The outline is a ring away from every part unless `lineart` gives another.
    std::string writeFixture(int parts, const std::string& lineart = kRing) {
        std::ostringstream svg;
        svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768" viewBox="0 0 1024 768">)";
        for (int k = 1; k <= parts; ++k) {
            lk::Vec2 p = catalogue::kPartPositions[kPicture][(k - 1) % catalogue::kTotalParts[kPicture]];
            svg << "<g id=\"part" << k << "\"><rect x=\"" << p.x - 10 << "\" y=\"" << 768 - p.y - 10
                << "\" width=\"40\" height=\"30\" fill=\"#8ac\"/></g>";
        }
        svg << "<g id=\"lineart\">" << lineart << "</g></svg>";
        fs::path file = dir / "Art.svg";
        std::ofstream(file) << svg.str();
        return file.string();
    }

    int runTool(const std::string& svg, const fs::path& out) {
        std::string command = std::string(LUKIRA_ASSETC) + " picture " + std::to_string(kPicture) + " " +
                              svg + " " + out.string() + " 2>/dev/null";
        return std::system(command.c_str());
    }

    // Alpha-weighted centre of an image, in SVG units, when its centre sits at the catalogue position.
    static lk::Vec2 coverageCentre(const Pixels& p, lk::Vec2 position) {
        double sum = 0, sx = 0, sy = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                double a = p.alpha(x, y);
                sum += a;
                sx += a * (x + 0.5);
                sy += a * (y + 0.5);
            }
        return {static_cast<float>(position.x - p.width / 2.0 + sx / sum),
                static_cast<float>(768 - position.y - p.height / 2.0 + sy / sum)};
    }
};

}  // namespace

TEST_F(PictureTool, PartImagesPutEachShapeWhereTheDrawingHasIt) {
    ASSERT_EQ(runTool(writeFixture(catalogue::kTotalParts[kPicture]), dir / "out"), 0);
    for (int k = 1; k <= catalogue::kTotalParts[kPicture]; ++k) {
        std::optional<Pixels> p = readPng((dir / "out/gfx/Art5" / (std::to_string(k) + ".png")).string());
        ASSERT_TRUE(p) << "part " << k;
        lk::Vec2 pos = catalogue::kPartPositions[kPicture][k - 1];
        lk::Vec2 expected{pos.x + 10, 768 - pos.y + 5};  // the rectangle's centre
        if (k == 1) {
            // Part 4 (2 units left, 18 units up) covers part 1's upper band but a strip 2 units wide:
            // what is left is a 40 x 18 block and a 2 x 12 strip on its upper right.
            float blockY = 768 - pos.y + 11, stripX = pos.x + 29, stripY = 768 - pos.y - 4;
            expected = {(720 * expected.x + 24 * stripX) / 744, (720 * blockY + 24 * stripY) / 744};
        }
        lk::Vec2 got = coverageCentre(*p, pos);
        EXPECT_NEAR(got.x, expected.x, 0.05) << "part " << k;
        EXPECT_NEAR(got.y, expected.y, 0.05) << "part " << k;
        // White where the part is; all zero where it is not, since the hit
        // test counts any pixel with a non-zero byte.
        for (size_t i = 0; i < p->rgba.size(); i += 4) {
            uint8_t expectedRgb = p->rgba[i + 3] != 0 ? 255 : 0;
            ASSERT_TRUE(p->rgba[i] == expectedRgb && p->rgba[i + 1] == expectedRgb &&
                        p->rgba[i + 2] == expectedRgb)
                << "part " << k << " byte " << i;
        }
    }
    std::optional<Pixels> lineart = readPng((dir / "out/gfx/Art5/LineArt.png").string());
    ASSERT_TRUE(lineart);
    lk::Vec2 got = coverageCentre(*lineart, catalogue::kLineArtCentre);
    EXPECT_NEAR(got.x, 950, 0.05);
    EXPECT_NEAR(got.y, 60, 0.05);
}

TEST_F(PictureTool, SameDrawingGivesSameBytes) {
    std::string svg = writeFixture(catalogue::kTotalParts[kPicture]);
    ASSERT_EQ(runTool(svg, dir / "a"), 0);
    ASSERT_EQ(runTool(svg, dir / "b"), 0);
    for (const char* name : {"1.png", "5.png", "LineArt.png"})
        EXPECT_EQ(readFile((dir / "a/gfx/Art5" / name).string()),
                  readFile((dir / "b/gfx/Art5" / name).string()))
            << name;
}

TEST_F(PictureTool, WrongPartCountFailsAndWritesNothing) {
    for (int parts : {catalogue::kTotalParts[kPicture] - 1, catalogue::kTotalParts[kPicture] + 1}) {
        EXPECT_NE(runTool(writeFixture(parts), dir / "bad"), 0) << parts << " parts";
        EXPECT_FALSE(fs::exists(dir / "bad/gfx/Art5/1.png"));
    }
}

TEST_F(PictureTool, TheOutlinesInkCutsThePartInsideTheSameImage) {
    // A line 4 units wide down part 2's rectangle (x from position - 10 to
    // position + 30), at x 421.85 to 425.85 on the screen, where the part
    // image (whose window is off the pixel grid) is sampled between its
    // pixels. On the screen the part colours no ink pixel and reaches the
    // pixels beside the line; the image keeps its size and centre.
    const lk::Vec2 pos = catalogue::kPartPositions[kPicture][1];
    const double lineX = pos.x + 10.25;
    std::ostringstream line;
    line << "<line x1=\"" << lineX << "\" y1=\"0\" x2=\"" << lineX
         << "\" y2=\"768\" stroke=\"#000\" stroke-width=\"4\"/>";
    const int parts = catalogue::kTotalParts[kPicture];
    ASSERT_EQ(runTool(writeFixture(parts), dir / "plain"), 0);
    ASSERT_EQ(runTool(writeFixture(parts, line.str() + kRing), dir / "cut"), 0);
    std::optional<Pixels> plain = readPng((dir / "plain/gfx/Art5/2.png").string());
    std::optional<Pixels> cut = readPng((dir / "cut/gfx/Art5/2.png").string());
    ASSERT_TRUE(plain && cut);
    ASSERT_EQ(cut->width, plain->width);
    ASSERT_EQ(cut->height, plain->height);
    const double left = pos.x - cut->width / 2.0;  // the image's left edge in screen units
    const int row = cut->height / 2;
    // Whether the screen pixel at column `x` takes the part's colour: the
    // clip keeps any sample above zero.
    auto coloured = [&](int x) {
        const double u = x - left;
        const int t = static_cast<int>(std::floor(u));
        const double f = u - t;
        return (f < 1 && t >= 0 && cut->alpha(t, row) > 0) ||
               (f > 0 && t + 1 < cut->width && cut->alpha(t + 1, row) > 0);
    };
    ASSERT_NEAR(lineX, 423.85, 1e-3);
    for (int x = 422; x <= 425; ++x) EXPECT_FALSE(coloured(x)) << "ink at " << x;
    EXPECT_TRUE(coloured(421)) << "under the line's soft edge";
    EXPECT_TRUE(coloured(426)) << "beside the line";
    for (int x = 0; x < cut->width; ++x) {
        if (std::fabs(left + x + 0.5 - lineX) > 3.5) {
            EXPECT_EQ(cut->alpha(x, row), plain->alpha(x, row)) << x;
        }
    }
}
