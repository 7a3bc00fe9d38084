/*
 * Finds a region by name and copies its texture coordinates; with no atlas or no match, the
 * attachment stays unchanged.
 */
#include "engine/skeleton/atlas_attachment_loader.h"

namespace lk::skeleton {

bool AtlasAttachmentLoader::resolve(RegionAttachment& attachment) const {
    const AtlasRegion* region = atlas_ ? atlas_->findRegion(attachment.regionName) : nullptr;
    if (!region) return false;
    attachment.u0 = region->u0;
    attachment.v0 = region->v0;
    attachment.u1 = region->u1;
    attachment.v1 = region->v1;
    return true;
}

}  // namespace lk::skeleton
