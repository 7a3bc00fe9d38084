/*
 * Models a sound device with bookkeeping alone: calls become events in a list, and effects that
 * count as sounding sit in active_ by id. No time passes here, so an effect holds its place under
 * the limit until it is stopped, unloaded or finished by hand, or the service shuts down. Volumes
 * and the limit are clamped before they are recorded, while gain, pitch and pan are kept as
 * passed. After shutdown() a music play leaves no event, but a refused effect still does.
 */
#include "engine/sound/recording_sound_service.h"

#include <algorithm>

namespace lk::sound {

using Kind = SoundEvent::Kind;

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void RecordingSoundService::playBackgroundMusic(const std::string& path, bool loop) {
    if (stopped_) return;
    record({Kind::PlayMusic, path, loop});
    musicPath_ = path;
    musicLoop_ = loop;
    // A missing file still updates the path and loop flag above, yet never counts as playing.
    musicOn_ = !missing_.count(path);
    musicPaused_ = false;
}

void RecordingSoundService::stopBackgroundMusic() {
    record({Kind::StopMusic});
    musicOn_ = musicPaused_ = false;
}

void RecordingSoundService::pauseBackgroundMusic() {
    record({Kind::PauseMusic});
    // A pause with no music on is recorded but leaves the flag clear.
    if (musicOn_) musicPaused_ = true;
}

void RecordingSoundService::resumeBackgroundMusic() {
    record({Kind::ResumeMusic});
    musicPaused_ = false;
}

bool RecordingSoundService::isBackgroundMusicPlaying() { return musicOn_ && !musicPaused_; }

void RecordingSoundService::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clamp01(volume);
    record({Kind::MusicVolume, {}, false, kNoEffect, musicVolume_});
}

int RecordingSoundService::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                      float gain) {
    int id = kNoEffect;
    // With a limit of 2 and ids 1 and 2 active, a third play gets kNoEffect and nextId_ stays at
    // 3, so refusals leave no gaps in the ids.
    if (!stopped_ && !missing_.count(path) && static_cast<int>(active_.size()) < maxEffects_) {
        id = nextId_++;
        active_[id] = {path};
    }
    // Recorded after the decision so that the event holds the final id. The gain travels in the
    // event's value field, ahead of pitch and pan.
    record({Kind::PlayEffect, path, loop, id, gain, pitch, pan});
    return id;
}

void RecordingSoundService::stopEffect(int id) {
    record({Kind::StopEffect, {}, false, id});
    active_.erase(id);
}

void RecordingSoundService::pauseEffect(int id) {
    record({Kind::PauseEffect, {}, false, id});
    // The check keeps operator[] from creating an entry for an unknown id, which would then count
    // as an active effect.
    if (active_.count(id)) active_[id].paused = true;
}

void RecordingSoundService::resumeEffect(int id) {
    record({Kind::ResumeEffect, {}, false, id});
    if (active_.count(id)) active_[id].paused = false;
}

void RecordingSoundService::stopAllEffects() {
    record({Kind::StopAllEffects});
    active_.clear();
}

void RecordingSoundService::pauseAllEffects() {
    record({Kind::PauseAllEffects});
    for (auto& entry : active_) entry.second.paused = true;
}

void RecordingSoundService::resumeAllEffects() {
    record({Kind::ResumeAllEffects});
    for (auto& entry : active_) entry.second.paused = false;
}

void RecordingSoundService::preloadEffect(const std::string& path) {
    record({Kind::Preload, path});
    if (!missing_.count(path)) preloaded_.insert(path);
}

void RecordingSoundService::unloadEffect(const std::string& path) {
    record({Kind::Unload, path});
    preloaded_.erase(path);
    for (auto it = active_.begin(); it != active_.end();)
        it = it->second.path == path ? active_.erase(it) : ++it;
}

void RecordingSoundService::unloadAllEffects() {
    record({Kind::UnloadAll});
    preloaded_.clear();
    active_.clear();
}

void RecordingSoundService::setMaxEffects(int count) {
    // Lowering the limit ends nothing already active; new plays are refused until active_ shrinks
    // below it.
    maxEffects_ = std::max(count, 1);
    record({Kind::MaxEffects, {}, false, kNoEffect, static_cast<float>(maxEffects_)});
}

void RecordingSoundService::setEffectsVolume(float volume) {
    effectsVolume_ = clamp01(volume);
    record({Kind::EffectsVolume, {}, false, kNoEffect, effectsVolume_});
}

void RecordingSoundService::shutdown() {
    record({Kind::Shutdown});
    active_.clear();
    musicOn_ = musicPaused_ = false;
    // Nothing clears this flag again, so the service stays stopped for the rest of its life.
    stopped_ = true;
}

std::vector<SoundEvent> RecordingSoundService::eventsOf(SoundEvent::Kind kind) const {
    std::vector<SoundEvent> found;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(found),
                 [kind](const SoundEvent& e) { return e.kind == kind; });
    return found;
}

std::vector<std::string> RecordingSoundService::playedEffects() const {
    std::vector<std::string> paths;
    for (const auto& e : events_)
        if (e.kind == Kind::PlayEffect && e.id != kNoEffect) paths.push_back(e.path);
    return paths;
}

}  // namespace lk::sound
