// --sound-log FILE: a sound service that passes every call on to the real
// one (made by `real` on first use, so the headless host has chosen its
// audio driver by then; the recording service when it makes none) and writes one line per start or stop of
// music or an effect to FILE, flushed at once, so a scripted run can show what was heard and in what order.
// Lines: "music PATH loop|once", "music stop", "effect PATH", "effects stop". Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/sound/sound_service.h"

namespace lk::desktop {

// Null when FILE cannot be opened for writing.
std::unique_ptr<sound::SoundService> createSoundLog(const std::string& file, sound::SoundServiceMaker real);

}  // namespace lk::desktop
