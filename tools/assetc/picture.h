// Builds the images of one colouring picture from its SVG: one white mask per
// part, cropped so that its centre is the part's catalogue position and cut
// away wherever the outline has ink (colour drawn over a part never covers a
// line), and the outline drawing cropped around the outline centre. Also the chooser card of
// a picture and the review sheet of all pictures. Single-threaded tool code.
#pragma once

#include <string>
#include <vector>

#include "tools/assetc/image.h"
#include "tools/assetc/svg.h"

namespace assetc {

// Writes outDir/gfx/Art<id>/<k>.png (k = 1..N) and outDir/gfx/Art<id>/LineArt.png.
// Throws when the SVG's part groups do not match the catalogue count or a part is empty
// (hidden by later parts or wholly under the outline).
void buildPicture(int id, const std::string& svgPath, const std::string& outDir);

// Straight-alpha mask of every part (index 0 = part 1) over the whole design
// area: coverage of the part minus what later parts cover.
std::vector<Image> partMasks(const Svg& svg, int partCount, int width, int height, double originX,
                             double originY);

// The chooser card: the card template with the picture's outline drawn at a
// quarter of its size, the outline's centre at the card's centre. With an
// empty pictureSvg the card is the template alone.
void buildCard(const std::string& templateSvg, const std::string& pictureSvg, const std::string& outPng);

// The review sheets of all thirty pictures, written into outDir:
// pictures.png, large and labelled, parts in random crayon colours under the
// outline; pictures-outlines.png, the outlines unlabelled on chooser cards in
// identifier order; pictures-cards.png, the same cards with the parts
// coloured. pictureSvgs[id] empty marks a missing picture.
void buildReview(const std::vector<std::string>& pictureSvgs, const std::string& cardSvg,
                 const std::string& outDir);

}  // namespace assetc
