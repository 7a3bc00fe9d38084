// Skeleton: one posed instance of shared SkeletonData. It holds each bone's
// current local values (set by the setup pose and then by animations) and
// the world transforms computed from them down the parent chain, and turns
// its slots' region attachments into textured quads. "World" here is the
// skeleton's own space; drawing maps it through the owning node's transform.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/affine_transform.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/render/render_queue.h"
#include "engine/skeleton/skeleton_data.h"

namespace lk::skeleton {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

class Skeleton {
public:
    explicit Skeleton(SkeletonData* data);

    SkeletonData* data() const { return data_.get(); }
    std::vector<BonePose>& pose() { return pose_; }
    void setToSetupPose();
    // Recomputes every bone's world transform from the current pose.
    void updateWorldTransform();

    // Identity and a log line for an unknown bone.
    AffineTransform getBoneWorldTransform(const std::string& boneName) const;
    const AffineTransform& boneWorldTransform(int bone) const { return world_[bone]; }

    // Appends one quad per slot with an attachment, in draw order, mapped by
    // `toWorld`, coloured with a premultiplied colour.
    void draw(render::RenderQueue& queue, const AffineTransform& toWorld, render::TextureHandle texture,
              Color4B premultipliedColor) const;

private:
    RefPtr<SkeletonData> data_;
    std::vector<BonePose> pose_;
    std::vector<AffineTransform> world_;
};

// Scale, then rotation (positive clockwise), then translation.
AffineTransform localTransform(float x, float y, float rotation, float scaleX, float scaleY);

}  // namespace lk::skeleton
