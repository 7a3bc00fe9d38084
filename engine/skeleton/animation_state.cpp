/*
 * Turns track times into bone values. setAnimation and clearTrack fill or empty a track, update
 * moves the clocks without touching a pose, and apply samples the timelines into the Skeleton it
 * is given, so a change of track or time shows only after the next apply. Tracks point at
 * animations inside data_, and that reference keeps the pointers valid.
 */
#include "engine/skeleton/animation_state.h"

#include <cmath>

#include "engine/base/log.h"

namespace lk::skeleton {

bool AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        LK_LOGE("skeleton", "track %d is outside 0..%d", track, kMaxTracks - 1);
        return false;
    }
    // Clearing comes before the lookup, so an unknown name leaves the track empty instead of still
    // playing its previous animation.
    clearTrack(track);
    const Animation* animation = data_->findAnimation(name);
    if (!animation) {
        LK_LOGE("skeleton", "no animation \"%s\"", name.c_str());
        return false;
    }
    // Growing fills the gap with empty tracks: setting track 3 first creates 0 to 2 without an
    // animation, and update and apply skip those.
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    tracks_[track] = {animation, loop, 0.0f};
    return true;
}

void AnimationState::clearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[track] = Track();
}

void AnimationState::update(float dt) {
    for (Track& track : tracks_) {
        if (track.animation) track.time += dt;
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    skeleton.setToSetupPose();
    std::vector<BonePose>& pose = skeleton.pose();
    const std::vector<BoneData>& setup = data_->bones();
    for (const Track& track : tracks_) {
        if (!track.animation) continue;
        float duration = track.animation->duration;
        // At track time 2.5 with duration 1, a loop samples at 0.5 and a single play at 1. The
        // duration test keeps fmod from a zero divisor, which would give NaN.
        float time =
            track.loop && duration > 0 ? std::fmod(track.time, duration) : std::fmin(track.time, duration);
        for (const BoneTimeline& timeline : track.animation->timelines) {
            float value[2];
            timeline.sample(time, value);
            const BoneData& bone = setup[timeline.bone];
            BonePose& p = pose[timeline.bone];
            switch (timeline.kind) {
                case BoneTimeline::Kind::Rotate:
                    // Built on the setup bone, not on p, so a later track replaces an earlier one:
                    // setup 10 and key value 5 give 15 whatever a lower track wrote.
                    p.rotation = bone.rotation + value[0];
                    break;
                case BoneTimeline::Kind::Translate:
                    p.x = bone.x + value[0];
                    p.y = bone.y + value[1];
                    break;
                case BoneTimeline::Kind::Scale:
                    p.scaleX = bone.scaleX * value[0];
                    p.scaleY = bone.scaleY * value[1];
                    break;
            }
        }
    }
    skeleton.updateWorldTransform();
}

const Animation* AnimationState::current(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track].animation : nullptr;
}

// current() has already checked the range, so the index is valid here; a looping track's time is
// returned unwrapped.
float AnimationState::trackTime(int track) const { return current(track) ? tracks_[track].time : 0.0f; }

}  // namespace lk::skeleton
