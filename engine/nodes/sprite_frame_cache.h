// The sprite-frame cache: frames by name from sheets (an XML property list
// beside its texture page; the form is in docs/sheets.md). A sheet loaded
// twice is added once; its frames can be removed as a group. A missing or
// malformed sheet, or a missing page, logs and adds nothing. Paths go
// through the texture cache's file search. Main thread only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/sprite_frame.h"

namespace lk::nodes {

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Adds the frames of `plistPath` on the texture `texturePath` (empty:
    // the sheet's own textureFileName beside it). False when nothing was added.
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath = "");
    // Same, from the sheet's text (for sheets not on disk); `key` names the group.
    bool addSpriteFramesWithText(const std::string& key, const std::string& plistText,
                                 RefPtr<Texture> texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const;
    void removeSpriteFramesFromFile(const std::string& plistPath);
    void removeSpriteFrames();
    // The frame or null (no log: callers decide).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name);
    size_t size() const { return frames_.size(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::vector<std::string>> framesOfSheet_;
};

}  // namespace lk::nodes
