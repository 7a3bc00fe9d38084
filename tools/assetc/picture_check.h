// Checks a built picture (its part images and outline under gfx/Art<id>/) as
// a child meets it on the canvas: every part sits inside closed ink, every
// region a child can colour is wide enough to rub, no region is left white
// or shared between parts without a line between them, and the part images
// match the catalogue. Single-threaded tool code.
#pragma once

#include <string>
#include <vector>

namespace assetc {

// A region a child colours spans at least this many pixels at its widest.
inline constexpr int kMinRegionWidth = 40;

struct PictureCheck {
    int id = 0;
    std::vector<std::string> failures;  // empty: the picture passes
    std::vector<std::string> notes;     // worth a look, not wrong
    // The outline's box, for comparing the pictures' scale.
    int inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;  // SVG pixels, x1/y1 exclusive
};

// Reads resourceDir/gfx/Art<id>/ and checks it. Unreadable or missing files
// are failures too, never exceptions.
PictureCheck checkBuiltPicture(int id, const std::string& resourceDir);

}  // namespace assetc
