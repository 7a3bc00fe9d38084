// The names of a picture's files, formed from its identifier (0 to 29) and,
// for part images, the 1-based part number, in decimal without leading
// zeros. Asset names go through the resource search paths; work-file and
// photo names are bare names, always joined to the writable directory.
// The counts and positions themselves are CustomVar's catalogue members
// (scenes/custom_var.h). Any thread.
#pragma once

#include <string>

namespace picture_files {

// "gfx/Art%d/%d.png": the shape of one part, opaque where the part is.
std::string partImagePath(int picture, int partNumber);
// "gfx/Art%d/LineArt.png": the outline drawn over the parts.
std::string lineArtPath(int picture);
// "Art%dOBJWork.png": the coloured figure cut to its shapes.
std::string figureWorkName(int picture);
// "Art%dBGWork.png": the whole coloured screen.
std::string backgroundWorkName(int picture);
// "Art%dWork.pair": present only while the two work files are being
// renamed into place, so that they are always one save's pair.
std::string workPairMarkerName(int picture);
// "Art%dFile.png": an older whole-picture image, only read.
std::string oldPictureName(int picture);
// "OmbiraLukira-%d.png": a photo under its running number.
std::string photoName(int number);
// The full path of a bare name in the writable directory.
std::string inWritableDirectory(const std::string& name);

}  // namespace picture_files
