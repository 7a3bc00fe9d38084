#include "tools/assetc/picture.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "scenes/catalogue/part_positions.h"

namespace assetc {

namespace {

constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixel bounds, x1/y1 exclusive
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Box coverageBox(const Image& image) {
    Box box{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y)[3] > 0) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
    return box;
}

std::string partId(int k) { return "part" + std::to_string(k); }

int countPartGroups(const Svg& svg) {
    int n = 0;
    while (svg.hasElement(partId(n + 1))) ++n;
    return n;
}

// The crop window whose centre is (cx, cy) in SVG pixels and which holds `box`.
struct Window {
    double originX = 0, originY = 0;
    int width = 0, height = 0;
};

Window windowAround(double cx, double cy, const Box& box) {
    // One pixel of margin keeps antialiased edges of a re-render inside.
    int halfW = static_cast<int>(std::ceil(std::max(cx - box.x0, box.x1 - cx))) + 1;
    int halfH = static_cast<int>(std::ceil(std::max(cy - box.y0, box.y1 - cy))) + 1;
    return {cx - halfW, cy - halfH, 2 * halfW, 2 * halfH};
}

Image whiteMask(const Image& coverage) {
    Image out(coverage.width, coverage.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Transparent pixels are all zero: the game's hit test counts any
            // pixel with a non-zero byte as part of the shape.
            uint8_t* p = out.at(x, y);
            p[3] = coverage.at(x, y)[3];
            p[0] = p[1] = p[2] = p[3] != 0 ? 255 : 0;
        }
    return out;
}

bool isWhole(double v) { return v == std::floor(v); }

// Copies a window with a whole-pixel origin out of a full-canvas image.
Image cropWhole(const Image& full, const Window& w) {
    Image out(w.width, w.height);
    int ox = static_cast<int>(w.originX), oy = static_cast<int>(w.originY);
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) {
            int sx = ox + x, sy = oy + y;
            if (sx < 0 || sy < 0 || sx >= full.width || sy >= full.height) continue;
            std::copy_n(full.at(sx, sy), 4, out.at(x, y));
        }
    return out;
}

// Where the outline's ink is at least this opaque, no part reaches: the
// colour drawn over a part never covers the line. Below it the part stays,
// under the outline's anti-aliased fringe, so no white seam shows between
// colour and line.
constexpr unsigned kInkCut = 128;
// A faint line (thin, or off the pixel grid) never reaches kInkCut; its
// pixels at half of their neighbourhood's peak count as ink instead, down
// to this.
constexpr unsigned kFaintInk = 24;

// Which pixels of the full-canvas outline drawing hold its ink, row-major.
std::vector<bool> inkPixels(const Image& outline) {
    std::vector<bool> ink(static_cast<size_t>(outline.width) * outline.height, false);
    for (int y = 0; y < outline.height; ++y)
        for (int x = 0; x < outline.width; ++x) {
            unsigned alpha = outline.at(x, y)[3];
            if (alpha < kFaintInk) continue;
            unsigned peak = alpha;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < outline.width && ny < outline.height)
                        peak = std::max<unsigned>(peak, outline.at(nx, ny)[3]);
                }
            ink[static_cast<size_t>(y) * outline.width + x] = alpha >= std::min(kInkCut, (peak + 1) / 2);
        }
    return ink;
}

// Clears every pixel of `mask` (the crop window `w` of the canvas) that
// would colour an ink pixel. The game draws a part whose window is off the
// pixel grid by sampling between its pixels, so one mask pixel then reaches
// the two canvas pixels on each axis around its centre, and it is cleared
// when any of them holds ink; the canvas pixels just beside the ink still
// take colour from the neighbouring mask pixels.
void cutUnderInk(Image& mask, const std::vector<bool>& ink, int canvasWidth, int canvasHeight,
                 const Window& w) {
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            double u = w.originX + x, v = w.originY + y;  // the pixel's centre, less half a pixel
            int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            int x1 = u > x0 ? x0 + 1 : x0, y1 = v > y0 ? y0 + 1 : y0;
            bool underInk = false;
            for (int cy = y0; cy <= y1 && !underInk; ++cy)
                for (int cx = x0; cx <= x1 && !underInk; ++cx)
                    underInk = cx >= 0 && cy >= 0 && cx < canvasWidth && cy < canvasHeight &&
                               ink[static_cast<size_t>(cy) * canvasWidth + cx];
            if (underInk) std::fill_n(mask.at(x, y), 4, uint8_t{0});
        }
}

void setSourceHex(cairo_t* cr, unsigned rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

}  // namespace

std::vector<Image> partMasks(const Svg& svg, int partCount, int width, int height, double originX,
                             double originY) {
    std::vector<Image> masks(static_cast<size_t>(partCount));
    Image above(width, height);  // union of the parts stacked above, alpha only
    for (int k = partCount; k >= 1; --k) {
        Image part = svg.render(width, height, originX, originY, 1.0, partId(k));
        Image mask(width, height);
        for (size_t i = 3; i < part.rgba.size(); i += 4) {
            unsigned a = part.rgba[i], u = above.rgba[i];
            mask.rgba[i] = static_cast<uint8_t>((a * (255u - u) + 127u) / 255u);
            above.rgba[i] = static_cast<uint8_t>(u + a - (u * a + 127u) / 255u);
        }
        masks[static_cast<size_t>(k - 1)] = std::move(mask);
    }
    return masks;
}

void buildPicture(int id, const std::string& svgPath, const std::string& outDir) {
    Svg svg(svgPath);
    if (svg.width() != kDesignWidth || svg.height() != kDesignHeight)
        throw std::runtime_error(svgPath + ": must be 1024 x 768, is " + std::to_string(svg.width()) + " x " +
                                 std::to_string(svg.height()));
    const int expected = catalogue::kTotalParts[id];
    const int found = countPartGroups(svg);
    if (found != expected || svg.hasElement(partId(expected + 1)))
        throw std::runtime_error(svgPath + ": has " + std::to_string(found) +
                                 " part groups, the catalogue needs " + std::to_string(expected));
    if (!svg.hasElement("lineart")) throw std::runtime_error(svgPath + ": has no group \"lineart\"");

    const std::string folder = outDir + "/gfx/Art" + std::to_string(id) + "/";
    Image lineart = svg.render(kDesignWidth, kDesignHeight, 0, 0, 1.0, "lineart");
    const std::vector<bool> ink = inkPixels(lineart);
    std::vector<Image> full = partMasks(svg, expected, kDesignWidth, kDesignHeight, 0, 0);
    for (int k = 1; k <= expected; ++k) {
        const Image& mask = full[static_cast<size_t>(k - 1)];
        Box box = coverageBox(mask);
        if (box.empty())
            throw std::runtime_error(svgPath + ": part " + std::to_string(k) +
                                     " is empty or hidden by later parts");
        lk::Vec2 pos = catalogue::kPartPositions[id][k - 1];
        Window w = windowAround(pos.x, kDesignHeight - static_cast<double>(pos.y), box);
        Image cropped;
        if (isWhole(w.originX) && isWhole(w.originY)) {
            cropped = cropWhole(mask, w);
        } else {
            // A fractional centre: render again shifted so the pixel grid starts at the window's origin.
            cropped = std::move(partMasks(svg, expected, w.width, w.height, w.originX, w.originY)[k - 1]);
        }
        // Cut inside the same window, so the image keeps its size and centre.
        cutUnderInk(cropped, ink, kDesignWidth, kDesignHeight, w);
        if (coverageBox(cropped).empty())
            throw std::runtime_error(svgPath + ": part " + std::to_string(k) +
                                     " lies wholly under the outline");
        writePng(folder + std::to_string(k) + ".png", whiteMask(cropped));
    }

    Box box = coverageBox(lineart);
    if (box.empty()) throw std::runtime_error(svgPath + ": the lineart group draws nothing");
    Window w = windowAround(catalogue::kLineArtCentre.x, kDesignHeight - catalogue::kLineArtCentre.y, box);
    writePng(folder + "LineArt.png", cropWhole(lineart, w));
}

void buildCard(const std::string& templateSvg, const std::string& pictureSvg, const std::string& outPng) {
    Svg card(templateSvg);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, card.width(), card.height());
    cairo_t* cr = cairo_create(surface);
    card.drawInto(cr);
    if (!pictureSvg.empty()) {
        Svg picture(pictureSvg);
        // The same quarter scale as the chooser's work thumbnail, which is drawn over this card.
        cairo_translate(cr, card.width() / 2.0, card.height() / 2.0);
        cairo_scale(cr, 0.25, 0.25);
        cairo_translate(cr, -catalogue::kLineArtCentre.x, -(kDesignHeight - catalogue::kLineArtCentre.y));
        picture.drawInto(cr, "lineart");
    }
    cairo_destroy(cr);
    writePng(outPng, fromCairoSurface(surface));
    cairo_surface_destroy(surface);
}

namespace {

constexpr unsigned kCrayons[] = {0xFF0000, 0xFF9933, 0xFFCF00, 0x36CF00, 0x1E960C, 0x4FE5FF,
                                 0x0099BD, 0xFF9999, 0xFF1266, 0xBA2196, 0xFFB88F, 0x9C4322};

// Fills every part flat in a crayon colour picked at random (the same for a
// picture on every page), in the context's current units of the design area.
void drawPartsColoured(cairo_t* cr, const Svg& svg, int id) {
    std::mt19937 random(1000u + static_cast<unsigned>(id));
    std::uniform_int_distribution<int> pick(0, 11);
    for (int k = 1; k <= catalogue::kTotalParts[id] && svg.hasElement(partId(k)); ++k) {
        cairo_push_group(cr);
        svg.drawInto(cr, partId(k));
        cairo_pattern_t* shape = cairo_pop_group(cr);
        setSourceHex(cr, kCrayons[pick(random)]);
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
    }
}

cairo_surface_t* greySheet(int width, int height, cairo_t** cr) {
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    *cr = cairo_create(sheet);
    cairo_set_source_rgb(*cr, 0.85, 0.85, 0.88);
    cairo_paint(*cr);
    return sheet;
}

void finishSheet(cairo_t* cr, cairo_surface_t* sheet, const std::string& outPng) {
    cairo_destroy(cr);
    writePng(outPng, fromCairoSurface(sheet));
    cairo_surface_destroy(sheet);
}

// The pictures as the chooser shows them: on the card, the outline at a
// quarter of its size around the card's centre; coloured parts under it
// when `coloured`. No labels: a reviewer names the pictures from the drawing.
void buildCardSheet(const std::vector<std::string>& pictureSvgs, const std::string& cardSvg, bool coloured,
                    const std::string& outPng) {
    constexpr int kColumns = 6, kGap = 12;
    Svg card(cardSvg);
    const int rows = (catalogue::kPictureCount + kColumns - 1) / kColumns;
    cairo_t* cr = nullptr;
    cairo_surface_t* sheet =
        greySheet(kColumns * (card.width() + kGap) + kGap, rows * (card.height() + kGap) + kGap, &cr);
    for (int id = 0; id < catalogue::kPictureCount; ++id) {
        cairo_save(cr);
        cairo_translate(cr, kGap + (id % kColumns) * (card.width() + kGap),
                        kGap + (id / kColumns) * (card.height() + kGap));
        card.drawInto(cr);
        const std::string& path = pictureSvgs[static_cast<size_t>(id)];
        if (!path.empty()) {
            Svg picture(path);
            cairo_translate(cr, card.width() / 2.0, card.height() / 2.0);
            cairo_scale(cr, 0.25, 0.25);
            cairo_translate(cr, -catalogue::kLineArtCentre.x, -(kDesignHeight - catalogue::kLineArtCentre.y));
            if (coloured) drawPartsColoured(cr, picture, id);
            picture.drawInto(cr, "lineart");
        }
        cairo_restore(cr);
    }
    finishSheet(cr, sheet, outPng);
}

// All thirty pictures large, parts in crayon colours under their outlines, labelled.
void buildLabelledSheet(const std::vector<std::string>& pictureSvgs, const std::string& outPng) {
    constexpr double kScale = 0.3;
    constexpr int kColumns = 6, kLabel = 30;
    const int cellW = static_cast<int>(kDesignWidth * kScale),
              cellH = static_cast<int>(kDesignHeight * kScale);
    const int rows = (catalogue::kPictureCount + kColumns - 1) / kColumns;
    requireFontFamily("Andika");
    cairo_t* cr = nullptr;
    cairo_surface_t* sheet = greySheet(kColumns * (cellW + 8) + 8, rows * (cellH + kLabel + 8) + 8, &cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Andika Bold 15");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_width(layout, (cellW - 8) * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    for (int id = 0; id < catalogue::kPictureCount; ++id) {
        double x = 8 + (id % kColumns) * (cellW + 8), y = 8 + (id / kColumns) * (cellH + kLabel + 8);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rectangle(cr, 0, 0, cellW, cellH);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        std::string label = std::to_string(id) + "  " + catalogue::kProfessionNames[id];
        if (pictureSvgs[static_cast<size_t>(id)].empty()) {
            label += " (missing)";
        } else {
            Svg svg(pictureSvgs[static_cast<size_t>(id)]);
            cairo_save(cr);
            cairo_scale(cr, kScale, kScale);
            drawPartsColoured(cr, svg, id);
            if (svg.hasElement("lineart")) svg.drawInto(cr, "lineart");
            cairo_restore(cr);
        }
        cairo_move_to(cr, 4, cellH + 2);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
        pango_layout_set_text(layout, label.c_str(), -1);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    finishSheet(cr, sheet, outPng);
}

}  // namespace

void buildReview(const std::vector<std::string>& pictureSvgs, const std::string& cardSvg,
                 const std::string& outDir) {
    buildLabelledSheet(pictureSvgs, outDir + "/pictures.png");
    buildCardSheet(pictureSvgs, cardSvg, false, outDir + "/pictures-outlines.png");
    buildCardSheet(pictureSvgs, cardSvg, true, outDir + "/pictures-cards.png");
}

}  // namespace assetc
