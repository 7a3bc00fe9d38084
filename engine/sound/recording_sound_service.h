// A sound service that plays nothing and records every call in order, so a
// test can assert what the game played: the music path and loop flag, each
// effect with its id and parameters, stops, pauses and volumes. It keeps the
// same state rules as the real service (ids, limit, paused music is not
// playing); effects last until stopped or until the test calls
// finishEffect(). Also the fallback when no audio device opens. Main thread only.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/sound/sound_service.h"

namespace lk::sound {

struct SoundEvent {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        PauseEffect,
        ResumeEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        Preload,
        Unload,
        UnloadAll,
        MaxEffects,
        EffectsVolume,
        Shutdown,
    };
    Kind kind;
    std::string path;  // music and effect file, as given
    bool loop = false;
    int id = kNoEffect;  // the effect's id (kNoEffect for a refused play)
    float value = 0;     // volume, gain or count
    float pitch = 1, pan = 0;
};

class RecordingSoundService : public SoundService {
public:
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() override;
    float getBackgroundMusicVolume() override { return musicVolume_; }
    void setBackgroundMusicVolume(float volume) override;

    int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f) override;
    void stopEffect(int id) override;
    void pauseEffect(int id) override;
    void resumeEffect(int id) override;
    bool isEffectActive(int id) override { return active_.count(id) > 0; }
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void unloadAllEffects() override;
    void setMaxEffects(int count) override;
    float getEffectsVolume() override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;
    void shutdown() override;

    // What a test reads.
    const std::vector<SoundEvent>& events() const { return events_; }
    std::vector<SoundEvent> eventsOf(SoundEvent::Kind kind) const;
    // Paths of the effects started, in order (refused plays left out).
    std::vector<std::string> playedEffects() const;
    // The music last started (empty before any) and its loop flag.
    const std::string& musicPath() const { return musicPath_; }
    bool musicLoops() const { return musicLoop_; }
    bool isMusicPaused() const { return musicPaused_; }
    std::set<std::string> preloaded() const { return preloaded_; }
    int maxEffects() const { return maxEffects_; }
    void clearEvents() { events_.clear(); }

    // What a test makes happen.
    void finishEffect(int id) { active_.erase(id); }
    void finishMusic() { musicOn_ = false; }
    // Plays of this path start nothing from now on, as with a missing file.
    void markMissing(const std::string& path) { missing_.insert(path); }

private:
    struct Active {
        std::string path;
        bool paused = false;
    };
    void record(SoundEvent event) { events_.push_back(std::move(event)); }

    std::vector<SoundEvent> events_;
    std::string musicPath_;
    bool musicLoop_ = false, musicOn_ = false, musicPaused_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
    int nextId_ = 1;
    int maxEffects_ = 32;
    std::map<int, Active> active_;
    std::set<std::string> preloaded_, missing_;
    bool stopped_ = false;
};

}  // namespace lk::sound
