/*
 * Samples keyed values, finds bones and animations by name, and loads a skeleton together with its
 * atlas.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/skeleton/skeleton_json.h"

namespace lk::skeleton {

// Needs at least one key. `next` ends as the first key later than `time`, so among keys with equal
// times the last one counts.
void BoneTimeline::sample(float time, float out[2]) const {
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    const Key& from = keys[next == 0 ? 0 : next - 1];
    out[0] = from.value[0];
    out[1] = from.value[1];
    if (next == 0 || next == keys.size() || from.curve == Curve::Stepped) return;
    const Key& to = keys[next];
    // Keys 0 at time 0 and 90 at time 2, sampled at 0.5, give t = 0.25 and a value of 22.5.
    float t = (time - from.time) / (to.time - from.time);  // to.time > from.time here
    out[0] += (to.value[0] - from.value[0]) * t;
    out[1] += (to.value[1] - from.value[1]) * t;
}

RefPtr<SkeletonData> SkeletonData::load(const std::string& jsonPath, const std::string& atlasPath,
                                        float scale) {
    // The atlas must exist first, because attachments take their texture coordinates from it while
    // the skeleton is read.
    RefPtr<TextureAtlas> atlas = TextureAtlas::load(atlasPath);
    if (!atlas) return nullptr;
    SkeletonJson reader(makeRef<AtlasAttachmentLoader>(atlas.get()).get());
    reader.setScale(scale);
    return reader.readSkeletonDataFile(jsonPath);
}

// The reader also calls this while bones_ is still filling, where -1 means that no earlier bone
// has the name.
int SkeletonData::findBone(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into animations_, so a caller must keep the data alive while using it.
const Animation* SkeletonData::findAnimation(const std::string& name) const {
    for (const Animation& animation : animations_) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

}  // namespace lk::skeleton
