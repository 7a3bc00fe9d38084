// The simple sound service: one music channel and numbered sound effects.
// `service()` is the process-wide service the game calls: by default the
// one the host's sound backend makes (engine/sound/mixer on the desktop), or
// the recording one (with a log line) when there is no backend or its device
// does not open. Relative paths are resolved through the file service's search
// paths. A file that is missing or cannot be decoded plays nothing.
// Effect ids start at 1 and are never reused in a process; `kNoEffect` (-1)
// means nothing was started. An id stops being valid when its effect is
// stopped or has finished. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lk::sound {

constexpr int kNoEffect = -1;

class SoundService {
public:
    virtual ~SoundService() = default;

    // Replaces whatever plays on the music channel.
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    // Stops the channel; the loaded music stays for a later play.
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // False while paused.
    virtual bool isBackgroundMusicPlaying() = 0;
    // 0..1; values outside are clamped. The value set is the value read back.
    virtual float getBackgroundMusicVolume() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    // Pitch other than 1 is not supported by the mixer and is ignored; pan is
    // -1 (left) .. 1 (right); gain 0..1 scales the effects volume.
    virtual int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                           float gain = 1.0f) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseEffect(int id) = 0;
    virtual void resumeEffect(int id) = 0;
    // Playing or paused.
    virtual bool isEffectActive(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    // Stops the effects that use the file, then frees it.
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void unloadAllEffects() = 0;
    // How many effects may sound at once; a play beyond it starts nothing.
    virtual void setMaxEffects(int count) = 0;
    virtual float getEffectsVolume() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // Stops everything and releases the device; later calls do nothing.
    virtual void shutdown() = 0;
};

SoundService& service();
// The current service, or nullptr when none has been made yet.
SoundService* installedService();
// Replaces the process-wide service; nullptr: the default one on next use.
void setService(std::unique_ptr<SoundService> service);
// Makes the backend's service; nullptr when its device does not open.
using SoundServiceMaker = std::function<std::unique_ptr<SoundService>()>;
// The backend the default service comes from (empty: none). Set by the host
// before the first use; the current service stays until it is replaced.
void setDefaultServiceMaker(SoundServiceMaker maker);
// The backend's service, or the recording one when there is none or it fails.
std::unique_ptr<SoundService> createDefaultService();

}  // namespace lk::sound
