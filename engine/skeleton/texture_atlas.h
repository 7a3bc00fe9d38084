// TextureAtlas: one page image and the named pixel rectangles (regions) cut
// from it, read from our small text atlas format (docs/skeleton.md):
//
//   bye.png            <- the page image, relative to the atlas file's folder
//   size 1024 1024     <- the page's size in pixels
//   head 8 8 300 280   <- a region: name, x, y, width, height (top-left origin)
//
// Blank lines and lines starting with '#' are ignored. Shared by reference
// (skeleton data keeps its atlas alive). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace lk::skeleton {

struct AtlasRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the page, top-left origin
    // Texture coordinates of the rectangle (v = 0 at the page's top row).
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class TextureAtlas : public Ref {
public:
    // Parses atlas text; nullptr and a log line naming `sourceName` when malformed.
    static RefPtr<TextureAtlas> parse(const std::string& text, const std::string& sourceName);
    // Reads and parses a file through the engine's file service.
    // The page path is taken relative to the atlas file's folder.
    static RefPtr<TextureAtlas> load(const std::string& atlasPath);

    // The page image as named in the file, and joined to the atlas's folder.
    const std::string& pageName() const { return pageName_; }
    const std::string& pagePath() const { return pagePath_; }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    const std::vector<AtlasRegion>& regions() const { return regions_; }
    // nullptr when there is no region of that name.
    const AtlasRegion* findRegion(const std::string& name) const;

private:
    std::string pageName_;
    std::string pagePath_;
    int pageWidth_ = 0, pageHeight_ = 0;
    std::vector<AtlasRegion> regions_;
};

}  // namespace lk::skeleton
