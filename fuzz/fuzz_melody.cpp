// Feeds arbitrary bytes to the button-melody loader as a melody file, then
// walks the tune. Any crash, sanitizer report or abort is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/sound/recording_sound_service.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/memory_key_value_store.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"
#include "services/tavi_user_data.h"

namespace {

namespace fs = std::filesystem;

// Set by folder(), which then moves the owning pointer into the sound service; null until folder()
// has run.
lk::sound::RecordingSoundService* recorder = nullptr;

// The static initialiser does the setup once, on the first call. The process id in the name keeps
// parallel fuzz processes from overwriting each other's song.json.
const fs::path& folder() {
    static const fs::path path = [] {
        fs::path dir = fs::temp_directory_path() / ("lukira-fuzz-melody-" + std::to_string(::getpid()));
        fs::create_directories(dir / "sfx/melodi");
        std::ofstream(dir / "sfx/melodi/1.ogg") << "";
        std::ofstream(dir / "sfx/touch.ogg") << "";
        lk::storage::FileUtils::instance().setSearchPaths({dir.string()});
        lk::storage::setKeyValueStore(std::make_unique<lk::storage::MemoryKeyValueStore>());
        auto sound = std::make_unique<lk::sound::RecordingSoundService>();
        recorder = sound.get();
        lk::sound::setService(std::move(sound));
        lk::setLogSink([](lk::LogLevel, const std::string&, const std::string&) {});
        TaviUserData::_raw = std::string(122, 'k');
        return dir;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = folder() / "song.json";
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the loader reads them.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // These statics outlive an input, so both are reset to keep one tune from leaking into the
    // next.
    TaviAudio::_arrMelody.clear();
    TaviAudio::_idxArrMelody = 0;
    TaviAudio::setButtonMelodyData("song.json");
    size_t notes = TaviAudio::_arrMelody.size();
    // Two extra presses run a short tune past its end: 3 notes get 5 presses, 6 or more get 8.
    for (size_t i = 0; i < notes + 2 && i < 8; ++i) TaviAudio::playButtonEffect();
    // An index equal to the note count is accepted; an empty tune is not checked.
    if (notes && TaviAudio::_idxArrMelody > notes) std::abort();
    recorder->clearEvents();
    return 0;
}
