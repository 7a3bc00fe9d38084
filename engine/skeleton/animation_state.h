// AnimationState: the animations playing on numbered tracks of one skeleton
// instance. update(dt) advances every track; apply() poses a Skeleton: it
// starts from the setup pose and lets the tracks in ascending order set the
// bone values their animations key (a higher track wins for a value both
// key). A looping track wraps at the animation's duration; a non-looping one
// holds its last pose. Holds the shared data by reference. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace lk::skeleton {

class AnimationState {
public:
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(SkeletonData* data) : data_(data) {}

    // Starts `name` on `track` from time 0. An unknown name or a track outside
    // 0..kMaxTracks-1 logs, leaves the track empty and returns false.
    bool setAnimation(int track, const std::string& name, bool loop);
    void clearTrack(int track);
    void clearTracks() { tracks_.clear(); }
    void update(float dt);
    void apply(Skeleton& skeleton) const;

    // The animation on a track, or nullptr; its time since it was set.
    const Animation* current(int track) const;
    float trackTime(int track) const;

private:
    struct Track {
        const Animation* animation = nullptr;
        bool loop = false;
        float time = 0;
    };
    RefPtr<SkeletonData> data_;
    std::vector<Track> tracks_;
};

}  // namespace lk::skeleton
