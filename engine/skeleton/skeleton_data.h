// SkeletonData: the setup pose, draw order, skin and animations of one
// skeleton, read once (SkeletonJson) and shared by every animation node and
// AnimationState that shows it. Immutable after loading; reference counted,
// so it lives while any holder does. It keeps its texture atlas alive.
//
// Conventions: y up; rotations in degrees, positive clockwise (the engine's
// convention); a bone's local transform is scale, then rotation, then
// translation by (x, y) in its parent's space. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/skeleton/texture_atlas.h"

namespace lk::skeleton {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

// A picture from the atlas placed in its bone's space, centred on (x, y).
struct RegionAttachment {
    std::string name;
    std::string regionName;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // from the atlas region
};

struct SlotData {
    std::string name;
    int bone = 0;
    int attachment = -1;  // index into SkeletonData::attachments(), -1 for none
};

// A key's curve says how the value goes from this key to the next one.
enum class Curve { Linear, Stepped };

struct Key {
    float time = 0;
    float value[2] = {0, 0};  // rotate: {degrees, -}; translate and scale: {x, y}
    Curve curve = Curve::Linear;
};

// Rotate keys add degrees to the setup rotation; translate keys add to the
// setup position; scale keys multiply the setup scale.
struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    int bone = 0;
    Kind kind = Kind::Rotate;
    std::vector<Key> keys;  // times non-decreasing

    // The value at `time`: the first key's before it, the last key's after.
    void sample(float time, float out[2]) const;
};

struct Animation {
    std::string name;
    float duration = 0;  // the last key's time
    std::vector<BoneTimeline> timelines;
};

class SkeletonData : public Ref {
public:
    // Reads the atlas, then the skeleton at `scale` (positions, lengths and
    // attachment sizes multiplied by it). nullptr and a log line on failure.
    static RefPtr<SkeletonData> load(const std::string& jsonPath, const std::string& atlasPath, float scale);

    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }  // draw order
    const std::vector<RegionAttachment>& attachments() const { return attachments_; }
    const std::vector<Animation>& animations() const { return animations_; }
    TextureAtlas* atlas() const { return atlas_.get(); }
    float scale() const { return scale_; }

    int findBone(const std::string& name) const;  // -1 when unknown
    const Animation* findAnimation(const std::string& name) const;

private:
    friend class SkeletonJson;
    friend class SkeletonJsonReader;  // fills the data while reading
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<RegionAttachment> attachments_;
    std::vector<Animation> animations_;
    RefPtr<TextureAtlas> atlas_;
    float scale_ = 1;
};

}  // namespace lk::skeleton
