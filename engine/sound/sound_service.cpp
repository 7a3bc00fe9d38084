#include "engine/sound/sound_service.h"

#include "engine/sound/mixer_sound_service.h"
#include "engine/sound/recording_sound_service.h"

namespace lk::sound {
namespace {

std::unique_ptr<SoundService>& currentService() {
    static std::unique_ptr<SoundService> service;
    return service;
}

}  // namespace

std::unique_ptr<SoundService> createDefaultService() {
    if (auto mixer = MixerSoundService::open()) return mixer;
    return std::make_unique<RecordingSoundService>();
}

SoundService& service() {
    auto& current = currentService();
    if (!current) current = createDefaultService();
    return *current;
}

void setService(std::unique_ptr<SoundService> service) { currentService() = std::move(service); }

}  // namespace lk::sound
