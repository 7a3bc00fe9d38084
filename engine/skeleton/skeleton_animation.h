// SkeletonAnimation: a scene-graph node that shows one skeleton instance.
// Made from shared SkeletonData (it holds a reference; the data lives while
// any holder does) or from a skeleton file and an atlas file (it then owns
// the only reference). It steps its AnimationState on the node's update and
// draws its attachments as textured quads with the atlas page's texture,
// which it takes from the texture cache.
//
// Failures never crash: unreadable or malformed files, a missing page
// picture, or a setAnimation naming an unknown animation, give a log line
// and a node that draws nothing (a later successful setAnimation makes it
// draw again).
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/nodes/texture.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace lk::skeleton {

class SkeletonAnimation : public scene::Node {
public:
    static RefPtr<SkeletonAnimation> createWithData(SkeletonData* data);
    static RefPtr<SkeletonAnimation> createWithFiles(const std::string& jsonPath,
                                                     const std::string& atlasPath, float scale);
    ~SkeletonAnimation() override;

    // Re-initialise an existing node; false (and a node that draws nothing) on failure.
    bool initWithData(SkeletonData* data);
    bool initWithFiles(const std::string& jsonPath, const std::string& atlasPath, float scale);

    bool setAnimation(int track, const std::string& name, bool loop);
    void clearTracks();

    SkeletonData* getSkeletonData() const { return data_.get(); }
    // True when the node read its own data from files.
    bool ownsData() const { return ownsData_; }
    // True when draw() adds quads: data and page texture are loaded and the
    // last animation request succeeded.
    bool isDrawing() const { return data_ && pageTexture_ && !animationFailed_; }
    // A bone's transform in the node's own space (identity when unknown).
    AffineTransform getBoneWorldTransform(const std::string& boneName) const;
    const AnimationState* getState() const { return state_.get(); }

    // The page texture the quads use; init takes it from the texture cache.
    void setPageTexture(nodes::Texture* texture) { pageTexture_ = texture; }
    nodes::Texture* getPageTexture() const { return pageTexture_.get(); }

    void update(float dt) override;
    void draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) override;

private:
    void adopt(SkeletonData* data, bool owns);

    RefPtr<SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    RefPtr<nodes::Texture> pageTexture_;
    bool ownsData_ = false;
    bool animationFailed_ = false;
};

}  // namespace lk::skeleton
