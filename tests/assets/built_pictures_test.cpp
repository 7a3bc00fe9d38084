// The thirty built pictures: no part image reaches under the outline's ink
// (colour drawn over a part never hides a line), and every part keeps
// opaque pixels inside its image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "scenes/catalogue/part_positions.h"
#include "tests/assets/asset_files.h"

using namespace assettest;

namespace {

constexpr int kDesignHeight = 768;
constexpr int kPartAlpha = 16;  // a part pixel above this paints (the game's clip cuts at 0)
constexpr double kInk = 192;    // outline ink at least this opaque must stay uncovered

std::string partPath(int id, int k) {
    return resourceFolder() + "/gfx/Art" + std::to_string(id) + "/" + std::to_string(k) + ".png";
}

// The outline's alpha at a point of the drawing (x right, y down), read
// between pixel centres as a texture is sampled.
double inkAt(const Pixels& outline, double originX, double originY, double x, double y) {
    double u = x - originX - 0.5, v = y - originY - 0.5;
    int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
    double fx = u - x0, fy = v - y0, sum = 0;
    for (int dy = 0; dy <= 1; ++dy)
        for (int dx = 0; dx <= 1; ++dx) {
            int px = x0 + dx, py = y0 + dy;
            if (px < 0 || py < 0 || px >= outline.width || py >= outline.height) continue;
            sum += outline.alpha(px, py) * (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
        }
    return sum;
}

}  // namespace

TEST(BuiltPictures, NoPartReachesUnderTheOutlinesInkAndEveryPartKeepsOpaquePixels) {
    std::ostringstream problems;
    for (int id = 0; id < catalogue::kPictureCount; ++id) {
        std::optional<Pixels> outline =
            readPng(resourceFolder() + "/gfx/Art" + std::to_string(id) + "/LineArt.png");
        ASSERT_TRUE(outline) << "picture " << id;
        const double outlineX = catalogue::kLineArtCentre.x - outline->width / 2.0;
        const double outlineY = kDesignHeight - catalogue::kLineArtCentre.y - outline->height / 2.0;
        for (int k = 1; k <= catalogue::kTotalParts[id]; ++k) {
            std::optional<Pixels> part = readPng(partPath(id, k));
            ASSERT_TRUE(part) << partPath(id, k);
            const lk::Vec2 centre = catalogue::kPartPositions[id][k - 1];
            const double partX = centre.x - part->width / 2.0;
            const double partY = kDesignHeight - centre.y - part->height / 2.0;
            int covered = 0, opaque = 0;
            for (int y = 0; y < part->height; ++y)
                for (int x = 0; x < part->width; ++x) {
                    opaque += part->alpha(x, y) == 255;
                    if (part->alpha(x, y) > kPartAlpha &&
                        inkAt(*outline, outlineX, outlineY, partX + x + 0.5, partY + y + 0.5) > kInk)
                        ++covered;
                }
            if (covered > 0)
                problems << "picture " << id << " part " << k << ": " << covered << " pixels over ink\n";
            if (opaque == 0) problems << "picture " << id << " part " << k << ": no opaque pixel\n";
        }
    }
    EXPECT_EQ(problems.str(), "");
}
