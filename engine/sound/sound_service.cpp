/*
 * Holds the process-wide sound service and the maker behind it; service() builds one on first use
 * and keeps it until setService() replaces it.
 */
#include "engine/sound/sound_service.h"

#include "engine/base/log.h"
#include "engine/sound/recording_sound_service.h"

namespace lk::sound {
namespace {

std::unique_ptr<SoundService>& currentService() {
    // A static inside the function is built on first call, whatever the order of static
    // initialisation elsewhere.
    static std::unique_ptr<SoundService> service;
    return service;
}

SoundServiceMaker& defaultMaker() {
    static SoundServiceMaker maker;
    return maker;
}

}  // namespace

void setDefaultServiceMaker(SoundServiceMaker maker) { defaultMaker() = std::move(maker); }

std::unique_ptr<SoundService> createDefaultService() {
    if (defaultMaker()) {
        // A maker that returns nullptr falls through to the recording service.
        if (auto made = defaultMaker()()) return made;
    } else {
        LK_LOGW("Sound", "no sound backend; sounds are only recorded");
    }
    return std::make_unique<RecordingSoundService>();
}

SoundService& service() {
    auto& current = currentService();
    if (!current) current = createDefaultService();
    return *current;
}

SoundService* installedService() { return currentService().get(); }

void setService(std::unique_ptr<SoundService> service) { currentService() = std::move(service); }

}  // namespace lk::sound
