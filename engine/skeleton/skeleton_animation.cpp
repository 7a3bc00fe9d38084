/*
 * Connects a skeleton instance to the scene graph. Both init paths end in adopt, which rebuilds
 * the skeleton, its animation state and the page texture together; update then advances the state
 * and poses the skeleton, and draw queues the quads of that last pose. skeleton_ and state_ are
 * both set or both null, so testing one covers the other.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/base/log.h"
#include "engine/nodes/quad.h"
#include "engine/nodes/texture_cache.h"

namespace lk::skeleton {

// Null data still yields a node, one that draws nothing; isDrawing() tells the two cases apart.
RefPtr<SkeletonAnimation> SkeletonAnimation::createWithData(SkeletonData* data) {
    RefPtr<SkeletonAnimation> node = makeRef<SkeletonAnimation>();
    node->initWithData(data);
    return node;
}

RefPtr<SkeletonAnimation> SkeletonAnimation::createWithFiles(const std::string& jsonPath,
                                                             const std::string& atlasPath, float scale) {
    RefPtr<SkeletonAnimation> node = makeRef<SkeletonAnimation>();
    node->initWithFiles(jsonPath, atlasPath, scale);
    return node;
}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithData(SkeletonData* data) {
    if (!data) LK_LOGE("skeleton", "animation node made without skeleton data");
    adopt(data, false);
    return data != nullptr;
}

bool SkeletonAnimation::initWithFiles(const std::string& jsonPath, const std::string& atlasPath,
                                      float scale) {
    RefPtr<SkeletonData> data = SkeletonData::load(jsonPath, atlasPath, scale);
    // The local reference ends with this function; the one adopt stores in data_ keeps the loaded
    // data alive.
    adopt(data.get(), true);
    return data != nullptr;
}

// Also runs on a node already in use: old tracks and pose are dropped, and an earlier failed
// animation request no longer blocks drawing.
void SkeletonAnimation::adopt(SkeletonData* data, bool owns) {
    data_ = data;
    ownsData_ = owns && data;
    animationFailed_ = false;
    pageTexture_ =
        data && data->atlas() ? nodes::TextureCache::shared().addImage(data->atlas()->pagePath()) : nullptr;
    skeleton_.reset(data ? new Skeleton(data) : nullptr);
    state_.reset(data ? new AnimationState(data) : nullptr);
    scheduleUpdate();
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (!state_) {
        LK_LOGE("skeleton", "animation \"%s\" asked of a node without skeleton data", name.c_str());
        return false;
    }
    animationFailed_ = !state_->setAnimation(track, name, loop);
    // Applied at once so that bone queries and drawing see the new animation at time 0 without
    // waiting for update. It runs after a failure too, because the track may have been emptied.
    state_->apply(*skeleton_);
    return !animationFailed_;
}

void SkeletonAnimation::clearTracks() {
    if (!state_) return;
    state_->clearTracks();
    state_->apply(*skeleton_);
}

AffineTransform SkeletonAnimation::getBoneWorldTransform(const std::string& boneName) const {
    return skeleton_ ? skeleton_->getBoneWorldTransform(boneName) : AffineTransform::identity();
}

void SkeletonAnimation::update(float dt) {
    if (!state_) return;
    state_->update(dt);
    state_->apply(*skeleton_);
}

void SkeletonAnimation::draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t) {
    if (!isDrawing()) return;
    // isDrawing() requires data_, and adopt makes skeleton_ whenever data_ is set, so neither
    // pointer needs its own test here.
    skeleton_->draw(queue, world, pageTexture_->handle(),
                    nodes::premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace lk::skeleton
