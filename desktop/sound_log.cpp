#include "desktop/sound_log.h"

#include <fstream>

#include "engine/sound/recording_sound_service.h"

namespace lk::desktop {
namespace {

class SoundLog : public sound::SoundService {
public:
    SoundLog(std::ofstream out, sound::SoundServiceMaker real)
        : out_(std::move(out)), makeReal_(std::move(real)) {}

    // The line is written before forwarding, so the log shows what was requested, whether or not
    // the service could play it.
    void playBackgroundMusic(const std::string& path, bool loop) override {
        line("music " + path + (loop ? " loop" : " once"));
        real().playBackgroundMusic(path, loop);
    }
    void stopBackgroundMusic() override {
        line("music stop");
        real().stopBackgroundMusic();
    }
    void pauseBackgroundMusic() override { real().pauseBackgroundMusic(); }
    void resumeBackgroundMusic() override { real().resumeBackgroundMusic(); }
    bool isBackgroundMusicPlaying() override { return real().isBackgroundMusicPlaying(); }
    float getBackgroundMusicVolume() override { return real().getBackgroundMusicVolume(); }
    void setBackgroundMusicVolume(float volume) override { real().setBackgroundMusicVolume(volume); }

    // Only the path is logged. The returned id is the wrapped service's own, so later stop, pause
    // and resume calls can pass it straight through.
    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override {
        line("effect " + path);
        return real().playEffect(path, loop, pitch, pan, gain);
    }
    void stopEffect(int id) override { real().stopEffect(id); }
    void pauseEffect(int id) override { real().pauseEffect(id); }
    void resumeEffect(int id) override { real().resumeEffect(id); }
    bool isEffectActive(int id) override { return real().isEffectActive(id); }
    void stopAllEffects() override {
        line("effects stop");
        real().stopAllEffects();
    }
    void pauseAllEffects() override { real().pauseAllEffects(); }
    void resumeAllEffects() override { real().resumeAllEffects(); }
    void preloadEffect(const std::string& path) override { real().preloadEffect(path); }
    void unloadEffect(const std::string& path) override { real().unloadEffect(path); }
    void unloadAllEffects() override { real().unloadAllEffects(); }
    void setMaxEffects(int count) override { real().setMaxEffects(count); }
    float getEffectsVolume() override { return real().getEffectsVolume(); }
    void setEffectsVolume(float volume) override { real().setEffectsVolume(volume); }
    void shutdown() override {
        // Tests the pointer instead of calling real(), which would create a service just to shut
        // it down.
        if (real_) real_->shutdown();
    }

private:
    // Falls back to a recording service when there is no maker or the maker returns null, so the
    // reference is always valid and later calls reach the same object.
    sound::SoundService& real() {
        if (!real_ && makeReal_) real_ = makeReal_();
        if (!real_) real_ = std::make_unique<sound::RecordingSoundService>();
        return *real_;
    }
    // Flushes each line so that those already written survive if the program ends abruptly.
    void line(const std::string& text) { out_ << text << '\n' << std::flush; }

    std::ofstream out_;
    sound::SoundServiceMaker makeReal_;
    std::unique_ptr<sound::SoundService> real_;
};

}  // namespace

// Opening the file empties an earlier log. Null means it could not be opened, which main reports
// as a failed start.
std::unique_ptr<sound::SoundService> createSoundLog(const std::string& file, sound::SoundServiceMaker real) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) return nullptr;
    return std::make_unique<SoundLog>(std::move(out), std::move(real));
}

}  // namespace lk::desktop
