/*
 * Poses bones and emits their attachments as quads. Local values in pose_ become matrices in
 * world_, which draw() and the bone queries read. After changing pose(), call
 * updateWorldTransform(), or they will still see the former pose.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/base/log.h"

namespace lk::skeleton {

AffineTransform localTransform(float x, float y, float rotation, float scaleX, float scaleY) {
    // In a chain of concat() calls the leftmost transform acts first. With scale 2, rotation 90
    // and translation (10, 0), the point (1, 0) goes to (2, 0), then (0, -2), then (10, -2).
    return AffineTransform::scaling(scaleX, scaleY)
        .concat(AffineTransform::rotationDegrees(rotation))
        .concat(AffineTransform::translation(x, y));
}

Skeleton::Skeleton(SkeletonData* data) : data_(data) {
    // Both arrays run parallel to the data's bones, so one index serves all three.
    pose_.resize(data_->bones().size());
    world_.resize(data_->bones().size());
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    const std::vector<BoneData>& bones = data_->bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        pose_[i] = {bones[i].x, bones[i].y, bones[i].rotation, bones[i].scaleX, bones[i].scaleY};
    }
}

void Skeleton::updateWorldTransform() {
    const std::vector<BoneData>& bones = data_->bones();
    // A root's local transform is already its world transform. With no rotation or scale, a bone
    // at x = 5 under a root at x = 10 ends up at x = 15.
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& p = pose_[i];
        AffineTransform local = localTransform(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        // Parents come before their children, so their world is already current.
        world_[i] = bones[i].parent < 0 ? local : local.concat(world_[bones[i].parent]);
    }
}

AffineTransform Skeleton::getBoneWorldTransform(const std::string& boneName) const {
    int bone = data_->findBone(boneName);
    if (bone >= 0) return world_[bone];
    LK_LOGW("skeleton", "no bone \"%s\"", boneName.c_str());
    return AffineTransform::identity();
}

void Skeleton::draw(render::RenderQueue& queue, const AffineTransform& toWorld, render::TextureHandle texture,
                    Color4B premultipliedColor) const {
    for (const SlotData& slot : data_->slots()) {
        if (slot.attachment < 0) continue;
        const RegionAttachment& a = data_->attachments()[slot.attachment];
        // Maps attachment space to bone space, then skeleton space, then the caller's space.
        AffineTransform m = localTransform(a.x, a.y, a.rotation, a.scaleX, a.scaleY)
                                .concat(world_[slot.bone])
                                .concat(toWorld);
        // Half sizes centre the quad on the attachment's origin: 40 by 20 spans (-20, -10) to (20,
        // 10).
        float hw = a.width / 2, hh = a.height / 2;
        // Lower-left, lower-right, upper-right, upper-left; v = 0 is the region's top row.
        const Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        const float uv[4][2] = {{a.u0, a.v1}, {a.u1, a.v1}, {a.u1, a.v0}, {a.u0, a.v0}};
        render::Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 p = m.apply(corners[i]);
            quad[i] = {p.x, p.y, uv[i][0], uv[i][1], premultipliedColor};
        }
        queue.addQuad(texture, render::BlendMode::Normal, quad);
    }
}

}  // namespace lk::skeleton
