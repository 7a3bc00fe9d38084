#include "tools/assetc/picture_check.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "scenes/catalogue/part_positions.h"
#include "tools/assetc/image.h"

namespace assetc {

namespace {

constexpr int kW = 1024, kH = 768;
constexpr uint8_t kInk = 128;     // outline alpha from which a pixel stops colour
constexpr uint8_t kOpaque = 128;  // part alpha from which a pixel belongs to the part
constexpr uint8_t kLeak = 64;     // part alpha that counts as showing outside the outline
// Farther than this from its catalogue point, a part's image is mostly empty.
constexpr int kFarFromPoint = 60;
// Enclosed bits smaller than this are antialiasing where strokes meet,
// too small to see or to miss when the part is painted.
constexpr int kSpeckPixels = 12;
// Narrower than this everywhere, a region is a sliver between strokes.
constexpr int kSliverWidth = 10;
// Solid ink wider than this reads as a black shape a child wants to colour.
constexpr int kSolidInkWidth = 24;
// A region's pixels that another part or no part holds show as a seam or a
// white sliver once this many gather.
constexpr int kSeamPixels = 60;

struct Canvas {
    std::vector<uint8_t> ink;  // 1 where the outline stops colour
    std::vector<int> owner;    // part index (0-based) holding the pixel, -1 none
    std::vector<uint8_t> ownerAlpha;
    std::vector<uint8_t> leakAlpha;  // strongest part alpha, any part
    std::vector<int> leakOwner;
};

size_t at(int x, int y) { return static_cast<size_t>(y) * kW + static_cast<size_t>(x); }

std::string point(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Top-left canvas pixel of an image centred on design point (cx, cy), y up.
void placement(const Image& image, double cx, double cy, int* x0, int* y0) {
    *x0 = static_cast<int>(std::lround(cx - image.width / 2.0));
    *y0 = static_cast<int>(std::lround((kH - cy) - image.height / 2.0));
}

// Chamfer (3-4) distance of every region pixel to the nearest pixel outside
// it, in thirds of a pixel.
std::vector<int> distanceInside(const std::vector<uint8_t>& region) {
    std::vector<int> d(region.size());
    const int big = 1 << 28;
    for (size_t i = 0; i < region.size(); ++i) d[i] = region[i] ? big : 0;
    auto get = [&](int x, int y) { return (x < 0 || y < 0 || x >= kW || y >= kH) ? 0 : d[at(x, y)]; };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            int& v = d[at(x, y)];
            if (!v) continue;
            v = std::min(
                {v, get(x - 1, y) + 3, get(x, y - 1) + 3, get(x - 1, y - 1) + 4, get(x + 1, y - 1) + 4});
        }
    for (int y = kH - 1; y >= 0; --y)
        for (int x = kW - 1; x >= 0; --x) {
            int& v = d[at(x, y)];
            if (!v) continue;
            v = std::min(
                {v, get(x + 1, y) + 3, get(x, y + 1) + 3, get(x + 1, y + 1) + 4, get(x - 1, y + 1) + 4});
        }
    return d;
}

// Labels 4-connected components of `mask`; returns the label per pixel (-1 outside the mask).
std::vector<int> components(const std::vector<uint8_t>& mask, int* count) {
    std::vector<int> label(mask.size(), -1);
    std::vector<size_t> stack;
    int next = 0;
    for (size_t start = 0; start < mask.size(); ++start) {
        if (!mask[start] || label[start] >= 0) continue;
        label[start] = next;
        stack.push_back(start);
        while (!stack.empty()) {
            size_t i = stack.back();
            stack.pop_back();
            int x = static_cast<int>(i % kW), y = static_cast<int>(i / kW);
            const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
            for (int n = 0; n < 4; ++n) {
                if (nx[n] < 0 || ny[n] < 0 || nx[n] >= kW || ny[n] >= kH) continue;
                size_t j = at(nx[n], ny[n]);
                if (mask[j] && label[j] < 0) {
                    label[j] = next;
                    stack.push_back(j);
                }
            }
        }
        ++next;
    }
    *count = next;
    return label;
}

struct Region {
    int pixels = 0;
    int widest = 0;  // thirds of a pixel, radius of the widest disc
    int wx = 0, wy = 0;
    int x0 = kW, y0 = kH, x1 = 0, y1 = 0;
    std::map<int, int> owners;  // part index (-1 none) -> pixels
};

}  // namespace

PictureCheck checkBuiltPicture(int id, const std::string& resourceDir) {
    PictureCheck result;
    result.id = id;
    auto fail = [&](const std::string& text) { result.failures.push_back(text); };
    const std::string folder = resourceDir + "/gfx/Art" + std::to_string(id) + "/";
    const int parts = catalogue::kTotalParts[id];

    Canvas c;
    c.ink.assign(static_cast<size_t>(kW) * kH, 0);
    c.owner.assign(c.ink.size(), -1);
    c.ownerAlpha.assign(c.ink.size(), 0);
    c.leakAlpha.assign(c.ink.size(), 0);
    c.leakOwner.assign(c.ink.size(), -1);

    Image lineart;
    try {
        lineart = readPng(folder + "LineArt.png");
    } catch (const std::exception& e) {
        fail(std::string("no outline: ") + e.what());
        return result;
    }
    int lx = 0, ly = 0;
    placement(lineart, catalogue::kLineArtCentre.x, catalogue::kLineArtCentre.y, &lx, &ly);
    result.inkX0 = kW, result.inkY0 = kH;
    for (int y = 0; y < lineart.height; ++y)
        for (int x = 0; x < lineart.width; ++x) {
            if (lineart.at(x, y)[3] < kInk) continue;
            int cx = lx + x, cy = ly + y;
            if (cx < 0 || cy < 0 || cx >= kW || cy >= kH) continue;
            c.ink[at(cx, cy)] = 1;
            result.inkX0 = std::min(result.inkX0, cx);
            result.inkY0 = std::min(result.inkY0, cy);
            result.inkX1 = std::max(result.inkX1, cx + 1);
            result.inkY1 = std::max(result.inkY1, cy + 1);
        }

    std::vector<int> partPixels(static_cast<size_t>(parts), 0);
    for (int k = 0; k < parts; ++k) {
        const std::string name = std::to_string(k + 1) + ".png";
        Image image;
        try {
            image = readPng(folder + name);
        } catch (const std::exception& e) {
            fail("part " + std::to_string(k + 1) + ": " + e.what());
            continue;
        }
        if (image.width % 2 || image.height % 2) {
            fail("part " + std::to_string(k + 1) + ": " + std::to_string(image.width) + " x " +
                 std::to_string(image.height) + " is not centred on a whole pixel");
        }
        lk::Vec2 pos = catalogue::kPartPositions[id][k];
        // An image whose corner is off the pixel grid is sampled between its
        // pixels, and the canvas's clip keeps any sample above zero: each of
        // its pixels shows on the two canvas pixels per axis around its centre.
        const double left = pos.x - image.width / 2.0, top = (kH - pos.y) - image.height / 2.0;
        const int px = static_cast<int>(std::floor(left)), py = static_cast<int>(std::floor(top));
        const int spanX = left > px ? 2 : 1, spanY = top > py ? 2 : 1;
        int bx0 = image.width, by0 = image.height, bx1 = 0, by1 = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                uint8_t a = image.at(x, y)[3];
                if (!a) continue;
                bx0 = std::min(bx0, x), by0 = std::min(by0, y), bx1 = std::max(bx1, x + 1),
                by1 = std::max(by1, y + 1);
                for (int sy = 0; sy < spanY; ++sy)
                    for (int sx = 0; sx < spanX; ++sx) {
                        int cx = px + x + sx, cy = py + y + sy;
                        if (cx < 0 || cy < 0 || cx >= kW || cy >= kH) continue;
                        size_t i = at(cx, cy);
                        if (a > c.leakAlpha[i]) c.leakAlpha[i] = a, c.leakOwner[i] = k;
                        if (a >= kOpaque && a > c.ownerAlpha[i])
                            c.ownerAlpha[i] = a, c.owner[i] = k, ++partPixels[static_cast<size_t>(k)];
                    }
            }
        if (bx1 == 0) {
            fail("part " + std::to_string(k + 1) + ": the image is empty");
            continue;
        }
        // The image is cropped around its catalogue point: a shape far from
        // that point makes an image mostly empty (it still shows where drawn).
        int cx = image.width / 2, cy = image.height / 2;
        int dx = std::max({bx0 - cx, cx - bx1, 0}), dy = std::max({by0 - cy, cy - by1, 0});
        int away = static_cast<int>(std::lround(std::hypot(dx, dy)));
        if (away > kFarFromPoint)
            result.notes.push_back("part " + std::to_string(k + 1) + ": the shape lies " +
                                   std::to_string(away) +
                                   " px away from its catalogue point, the image is mostly empty: " +
                                   point(static_cast<int>(pos.x), kH - static_cast<int>(pos.y)));
    }
    if (std::filesystem::exists(folder + std::to_string(parts + 1) + ".png"))
        fail("has more part images than the catalogue's " + std::to_string(parts));

    // The outside: everything reached from the canvas border without crossing ink.
    std::vector<uint8_t> outside(c.ink.size(), 0);
    {
        std::vector<size_t> stack;
        auto seed = [&](int x, int y) {
            size_t i = at(x, y);
            if (!c.ink[i] && !outside[i]) outside[i] = 1, stack.push_back(i);
        };
        for (int x = 0; x < kW; ++x) seed(x, 0), seed(x, kH - 1);
        for (int y = 0; y < kH; ++y) seed(0, y), seed(kW - 1, y);
        while (!stack.empty()) {
            size_t i = stack.back();
            stack.pop_back();
            int x = static_cast<int>(i % kW), y = static_cast<int>(i / kW);
            if (x > 0) seed(x - 1, y);
            if (x + 1 < kW) seed(x + 1, y);
            if (y > 0) seed(x, y - 1);
            if (y + 1 < kH) seed(x, y + 1);
        }
    }
    {
        std::map<int, std::vector<int>> leaks;  // part -> count, x0, y0, x1, y1
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                size_t i = at(x, y);
                if (!outside[i] || c.leakAlpha[i] < kLeak) continue;
                auto& l = leaks[c.leakOwner[i]];
                if (l.empty()) l = {0, x, y, x, y};
                l[0]++, l[1] = std::min(l[1], x), l[2] = std::min(l[2], y), l[3] = std::max(l[3], x),
                        l[4] = std::max(l[4], y);
            }
        for (const auto& [k, l] : leaks)
            fail("part " + std::to_string(k + 1) + ": " + std::to_string(l[0]) +
                 " px outside the outline, between " + point(l[1], l[2]) + " and " + point(l[3], l[4]));
    }

    // Regions a child colours: what ink encloses.
    std::vector<uint8_t> inside(c.ink.size(), 0);
    for (size_t i = 0; i < inside.size(); ++i) inside[i] = !c.ink[i] && !outside[i];
    int regionCount = 0;
    std::vector<int> label = components(inside, &regionCount);
    std::vector<int> dist = distanceInside(inside);
    std::vector<Region> regions(static_cast<size_t>(regionCount));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            size_t i = at(x, y);
            if (label[i] < 0) continue;
            Region& r = regions[static_cast<size_t>(label[i])];
            ++r.pixels;
            ++r.owners[c.owner[i]];
            if (dist[i] > r.widest) r.widest = dist[i], r.wx = x, r.wy = y;
            r.x0 = std::min(r.x0, x), r.y0 = std::min(r.y0, y), r.x1 = std::max(r.x1, x + 1),
            r.y1 = std::max(r.y1, y + 1);
        }
    std::vector<int> partWidest(static_cast<size_t>(parts), 0);
    std::map<int, std::vector<std::string>> crumbs;  // part -> small regions
    for (const Region& r : regions) {
        int main = -1, mainPixels = 0;
        for (const auto& [k, n] : r.owners)
            if (k >= 0 && n > mainPixels) main = k, mainPixels = n;
        if (main < 0) continue;  // not a part: the background shows through
        // Diameter of the widest disc, in pixels.
        int across = (2 * r.widest) / 3;
        partWidest[static_cast<size_t>(main)] = std::max(partWidest[static_cast<size_t>(main)], across);
        int extent = std::max(r.x1 - r.x0, r.y1 - r.y0);
        if (r.pixels < kSpeckPixels) {
            // Antialiasing where strokes meet; painting the part covers it with the rest.
        } else if (extent < kMinRegionWidth)
            crumbs[main].push_back(std::to_string(r.x1 - r.x0) + " x " + std::to_string(r.y1 - r.y0) +
                                   " px at " + point(r.wx, r.wy));
        else if (across < kSliverWidth)
            crumbs[main].push_back("a sliver " + std::to_string(across) + " px wide at " + point(r.wx, r.wy));
        for (const auto& [k, n] : r.owners) {
            if (k == main || n < kSeamPixels) continue;
            if (k < 0)
                fail("part " + std::to_string(main + 1) + ": " + std::to_string(n) + " px of its region at " +
                     point(r.wx, r.wy) + " belong to no part (a white sliver)");
            else
                fail("part " + std::to_string(main + 1) + ": its region at " + point(r.wx, r.wy) +
                     " shares " + std::to_string(n) + " px with part " + std::to_string(k + 1) +
                     " with no line between them");
        }
    }
    for (const auto& [k, list] : crumbs) {
        std::string text = "part " + std::to_string(k + 1) + ": " + std::to_string(list.size()) +
                           (list.size() == 1 ? " region" : " regions") + " too small to colour:";
        for (size_t i = 0; i < list.size() && i < 6; ++i) text += (i ? ", " : " ") + list[i];
        if (list.size() > 6) text += ", ...";
        fail(text);
    }
    for (int k = 0; k < parts; ++k)
        if (partPixels[static_cast<size_t>(k)] > 0 && partWidest[static_cast<size_t>(k)] == 0)
            fail("part " + std::to_string(k + 1) + ": hidden under the outline or outside it everywhere");

    // Solid black shapes: ink far wider than a stroke or a pupil.
    std::vector<int> inkDepth = distanceInside(c.ink);
    int inkCount = 0;
    std::vector<int> inkLabel = components(c.ink, &inkCount);
    std::vector<int> inkWidest(static_cast<size_t>(inkCount), 0);
    std::vector<size_t> inkAt(static_cast<size_t>(inkCount), 0);
    for (size_t i = 0; i < c.ink.size(); ++i)
        if (inkLabel[i] >= 0 && inkDepth[i] > inkWidest[static_cast<size_t>(inkLabel[i])])
            inkWidest[static_cast<size_t>(inkLabel[i])] = inkDepth[i],
            inkAt[static_cast<size_t>(inkLabel[i])] = i;
    for (int n = 0; n < inkCount; ++n) {
        int across = (2 * inkWidest[static_cast<size_t>(n)]) / 3;
        size_t i = inkAt[static_cast<size_t>(n)];
        if (across > kSolidInkWidth)
            fail("solid ink " + std::to_string(across) + " px across at " +
                 point(static_cast<int>(i % kW), static_cast<int>(i / kW)));
    }
    return result;
}

}  // namespace assetc
