// The sound service on SDL_mixer: Ogg Vorbis music on the mixer's music
// channel, effects on mixer channels (one channel per effect, as many
// channels as the effect limit). Decoded effects are kept by path until
// unloaded. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/sound/sound_service.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace lk::sound {

class MixerSoundService : public SoundService {
public:
    // nullptr (with a log line) when the audio device does not open.
    static std::unique_ptr<MixerSoundService> open();
    ~MixerSoundService() override;
    MixerSoundService(const MixerSoundService&) = delete;
    MixerSoundService& operator=(const MixerSoundService&) = delete;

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
    bool isEffectActive(int id) override;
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

private:
    MixerSoundService() = default;
    Mix_Chunk* chunkFor(const std::string& path);
    // The channel that plays `id`, or -1 when the effect is over.
    int channelOf(int id);
    void applyVolume(int channel);

    struct Voice {
        int id = kNoEffect;
        float gain = 1;
        Mix_Chunk* chunk = nullptr;
    };
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, Voice> voices_;  // by channel
    Mix_Music* music_ = nullptr;
    std::vector<uint8_t> musicBytes_;  // what music_ decodes from
    std::string musicPath_;
    float musicVolume_ = 1, effectsVolume_ = 1;
    int nextId_ = 1;
    int maxEffects_ = 16;
};

}  // namespace lk::sound
