// Packs named frame images into one sheet page and writes the page PNG with
// the frame list as an XML property list. Shelf packing, no rotation; every
// frame gets a 2-pixel border filled with copies of its edge pixels, so
// sampling at a frame's edge never picks up a neighbour. Deterministic: the
// same frames give the same page. Single-threaded tool code.
#pragma once

#include <string>
#include <vector>

#include "tools/assetc/image.h"

namespace assetc {

struct SheetFrame {
    std::string name;  // "Title.png"
    Image image;
    int x = 0;  // placement on the page, top-left origin, set by packSheet
    int y = 0;
};

inline constexpr int kSheetPadding = 2;

// Places the frames and returns the page. Throws on duplicate names.
Image packSheet(std::vector<SheetFrame>& frames);

// The property list text for packed frames on a page of the given size.
std::string sheetPlist(const std::vector<SheetFrame>& frames, const std::string& textureFileName,
                       int pageWidth, int pageHeight);

}  // namespace assetc
