// AtlasAttachmentLoader: gives region attachments their texture coordinates
// from an atlas while a skeleton is read. Holds its atlas by reference.
// Main thread only.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/texture_atlas.h"

namespace lk::skeleton {

class AtlasAttachmentLoader : public Ref {
public:
    explicit AtlasAttachmentLoader(TextureAtlas* atlas) : atlas_(atlas) {}

    // Copies the coordinates of attachment.regionName; false when the atlas lacks it.
    bool resolve(RegionAttachment& attachment) const;
    TextureAtlas* atlas() const { return atlas_.get(); }

private:
    RefPtr<TextureAtlas> atlas_;
};

}  // namespace lk::skeleton
