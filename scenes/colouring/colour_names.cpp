#include "scenes/colouring/colour_names.h"

#include <cstdio>
#include <string>

#include "services/tavi_audio.h"

namespace colour_names {
namespace {

constexpr float kVolume = 0.7f;
constexpr int kCrayons = 12;

// What TaviAudio::playEffect gives when nothing started.
constexpr unsigned int kNone = static_cast<unsigned int>(-1);
// The name last started, so the next one can stop it.
unsigned int playing = kNone;

void say(const std::string& name) {
    if (playing != kNone) TaviAudio::stop(static_cast<int>(playing));
    playing = TaviAudio::playEffect(name, kVolume);
}

}  // namespace

void sayCrayon(int crayon) {
    if (crayon < 0 || crayon >= kCrayons) return;
    char name[16];
    std::snprintf(name, sizeof name, "sfx/warna%02d", crayon + 1);
    say(name);
}

void sayPattern() { say("sfx/pola"); }

}  // namespace colour_names
