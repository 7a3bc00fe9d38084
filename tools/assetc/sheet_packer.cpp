/*
 * Arranges named images on one texture page and describes the result as a plist. The packer sorts
 * the caller's frames, tries several page widths with the shelf layout, and copies the pixels
 * using the positions of the smallest page. Those positions live in the frames themselves, so the
 * plist must be written afterwards from the same frames, with the size of the returned page.
 */
#include "tools/assetc/sheet_packer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace assetc {

namespace {

struct Layout {
    int width = 0;
    int height = 0;
};

// Shelf layout of the padded cells for a page at most maxWidth wide.
Layout layoutShelves(std::vector<SheetFrame>& frames, int maxWidth) {
    Layout page;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    for (SheetFrame& f : frames) {
        int cellW = f.image.width + 2 * kSheetPadding;
        int cellH = f.image.height + 2 * kSheetPadding;
        // The shelfX test keeps a cell wider than maxWidth on the empty shelf instead of opening
        // another below it.
        if (shelfX > 0 && shelfX + cellW > maxWidth) {
            shelfY += shelfHeight;
            shelfX = 0;
            shelfHeight = 0;
        }
        // The position is that of the image's own corner; its padding lies outside it, within the
        // cell.
        f.x = shelfX + kSheetPadding;
        f.y = shelfY + kSheetPadding;
        shelfX += cellW;
        shelfHeight = std::max(shelfHeight, cellH);
        page.width = std::max(page.width, shelfX);
    }
    // shelfY covers only closed shelves, so the last one is added here.
    page.height = shelfY + shelfHeight;
    return page;
}

// Clamping the source coordinates repeats the border pixels into the padding, so filtering at a
// frame's edge blends with its own colour. The image must have at least one pixel, or the clamp
// range is invalid.
void blitWithExtrusion(Image& page, const SheetFrame& f) {
    const Image& src = f.image;
    for (int y = -kSheetPadding; y < src.height + kSheetPadding; ++y) {
        int sy = std::clamp(y, 0, src.height - 1);
        for (int x = -kSheetPadding; x < src.width + kSheetPadding; ++x) {
            int sx = std::clamp(x, 0, src.width - 1);
            std::memcpy(page.at(f.x + x, f.y + y), src.at(sx, sy), 4);
        }
    }
}

}  // namespace

Image packSheet(std::vector<SheetFrame>& frames) {
    // Tallest first, so each shelf's first frame sets its height; the name settles ties
    // independently of input order.
    std::sort(frames.begin(), frames.end(), [](const SheetFrame& a, const SheetFrame& b) {
        if (a.image.height != b.image.height) return a.image.height > b.image.height;
        return a.name < b.name;
    });
    // Equal names need not be neighbours after sorting by height, hence the comparison of all
    // pairs.
    for (size_t i = 1; i < frames.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (frames[i].name == frames[j].name)
                throw std::runtime_error("two frames named " + frames[i].name);
    long long area = 0;
    int widest = 1;
    for (const SheetFrame& f : frames) {
        if (f.image.width < 1 || f.image.height < 1) throw std::runtime_error("empty frame " + f.name);
        area +=
            static_cast<long long>(f.image.width + 2 * kSheetPadding) * (f.image.height + 2 * kSheetPadding);
        widest = std::max(widest, f.image.width + 2 * kSheetPadding);
    }
    // Try a few widths around the square and keep the smallest page.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area))));
    Layout best{};
    int bestWidth = 0;
    long long bestArea = -1;
    // With an area of 10000 the side is 100 and the widths are 80, 100, 120, 150 and 200; a widest
    // cell of 130 raises the first three to 130.
    for (double factor : {0.8, 1.0, 1.2, 1.5, 2.0}) {
        int width = std::max(widest, static_cast<int>(side * factor));
        Layout l = layoutShelves(frames, width);
        long long a = static_cast<long long>(l.width) * l.height;
        if (bestArea < 0 || a < bestArea) {
            bestArea = a;
            best = l;
            bestWidth = width;
        }
    }
    // Every trial overwrote the frame positions, so the winning width is laid out again before
    // copying.
    best = layoutShelves(frames, bestWidth);
    // An empty frame list yields a 1 x 1 page.
    Image page(std::max(1, best.width), std::max(1, best.height));
    for (const SheetFrame& f : frames) blitWithExtrusion(page, f);
    return page;
}

std::string sheetPlist(const std::vector<SheetFrame>& frames, const std::string& textureFileName,
                       int pageWidth, int pageHeight) {
    // Sorting pointers gives name order without disturbing the caller's vector.
    std::vector<const SheetFrame*> sorted;
    for (const SheetFrame& f : frames) sorted.push_back(&f);
    std::sort(sorted.begin(), sorted.end(),
              [](const SheetFrame* a, const SheetFrame* b) { return a->name < b->name; });
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const SheetFrame* f : sorted) {
        int w = f->image.width, h = f->image.height;
        // Frames are stored whole and upright, so the offset is zero and the source size equals
        // the frame size.
        s << "        <key>" << f->name << "</key>\n        <dict>\n"
          << "            <key>frame</key>\n            <string>{{" << f->x << "," << f->y << "},{" << w
          << "," << h << "}}</string>\n"
          << "            <key>offset</key>\n            <string>{0,0}</string>\n"
          << "            <key>rotated</key>\n            <false/>\n"
          << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << w << "," << h
          << "}}</string>\n"
          << "            <key>sourceSize</key>\n            <string>{" << w << "," << h << "}</string>\n"
          << "        </dict>\n";
    }
    s << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
      << "        <key>format</key>\n        <integer>2</integer>\n"
      << "        <key>size</key>\n        <string>{" << pageWidth << "," << pageHeight << "}</string>\n"
      << "        <key>textureFileName</key>\n        <string>" << textureFileName << "</string>\n"
      << "    </dict>\n</dict>\n</plist>\n";
    return s.str();
}

}  // namespace assetc
