/*
 * Parses the line-based atlas text into a page image, its size and named regions with texture
 * coordinates. Lines pass through a filter that trims them and skips blanks and comments, then a
 * strict field reader. The page size must come before the regions, since they are checked against
 * it and divided by it. The first bad line abandons the whole atlas.
 */
#include "engine/skeleton/texture_atlas.h"

#include <sstream>

#include "engine/base/log.h"
#include "engine/skeleton/skeleton_files.h"

namespace lk::skeleton {
namespace {

// Reads the next line that is neither blank nor a comment; false at the end.
bool nextContentLine(std::istringstream& in, std::string& line, int& lineNumber) {
    while (std::getline(in, line)) {
        // Skipped lines count too, so that error messages give the line's real position in the
        // file.
        ++lineNumber;
        // getline() leaves the carriage return of a CRLF ending in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
        return true;
    }
    return false;
}

// Exactly `count` integers after the word that starts the line, nothing more.
bool readInts(const std::string& line, int* values, int count, std::string& word) {
    // With count 4, "head 8 8 300" and "head 8 8 300 280 x" both fail. Fields split at whitespace,
    // so a region name cannot contain a space.
    std::istringstream fields(line);
    if (!(fields >> word)) return false;
    for (int i = 0; i < count; ++i) {
        if (!(fields >> values[i])) return false;
    }
    std::string rest;
    return !(fields >> rest);
}

}  // namespace

RefPtr<TextureAtlas> TextureAtlas::parse(const std::string& text, const std::string& sourceName) {
    auto fail = [&](int lineNumber, const char* why) {
        LK_LOGE("skeleton", "atlas %s line %d: %s", sourceName.c_str(), lineNumber, why);
        return RefPtr<TextureAtlas>();
    };
    std::istringstream in(text);
    std::string line, word;
    int lineNumber = 0;
    RefPtr<TextureAtlas> atlas = makeRef<TextureAtlas>();
    if (!nextContentLine(in, line, lineNumber)) return fail(lineNumber, "no page image line");
    // The whole trimmed line is the name, so an image name may contain spaces.
    atlas->pageName_ = line;
    atlas->pagePath_ = folderOf(sourceName) + line;

    int size[2] = {0, 0};
    if (!nextContentLine(in, line, lineNumber) || !readInts(line, size, 2, word) || word != "size" ||
        size[0] <= 0 || size[1] <= 0) {
        return fail(lineNumber, "expected \"size WIDTH HEIGHT\" with positive numbers");
    }
    atlas->pageWidth_ = size[0];
    atlas->pageHeight_ = size[1];

    while (nextContentLine(in, line, lineNumber)) {
        int rect[4];
        AtlasRegion region;
        if (!readInts(line, rect, 4, region.name)) return fail(lineNumber, "expected \"NAME X Y W H\"");
        // Compared as differences: x + width could pass int's range.
        if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 || rect[2] > size[0] - rect[0] ||
            rect[3] > size[1] - rect[1]) {
            // On a page 1024 wide, a region at x 1000 may be at most 24 wide.
            return fail(lineNumber, "region lies outside the page");
        }
        if (atlas->findRegion(region.name)) return fail(lineNumber, "region name used twice");
        region.x = rect[0];
        region.y = rect[1];
        region.width = rect[2];
        region.height = rect[3];
        // A region at x 8 and 300 wide on a 1024 page gets u0 = 8/1024 and u1 = 308/1024.
        region.u0 = static_cast<float>(rect[0]) / size[0];
        region.v0 = static_cast<float>(rect[1]) / size[1];
        region.u1 = static_cast<float>(rect[0] + rect[2]) / size[0];
        region.v1 = static_cast<float>(rect[1] + rect[3]) / size[1];
        atlas->regions_.push_back(region);
    }
    return atlas;
}

RefPtr<TextureAtlas> TextureAtlas::load(const std::string& atlasPath) {
    std::string text;
    if (!readSkeletonFile(atlasPath, text)) return nullptr;
    return parse(text, atlasPath);
}

// The pointer leads into regions_, which grows only while parsing, so it holds for as long as the
// atlas does.
const AtlasRegion* TextureAtlas::findRegion(const std::string& name) const {
    for (const AtlasRegion& region : regions_) {
        if (region.name == name) return &region;
    }
    return nullptr;
}

}  // namespace lk::skeleton
