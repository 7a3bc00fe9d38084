/*
 * Turns sound names into file paths and hands them to the engine's sound service. Effects go
 * through resolveEffect, which finds the file and consults the effect switch; music paths are
 * built directly, and it is the theme methods that consult the music switch. A volume fade keeps
 * its state in static fields: setVolume fills them and schedules fadeStep, which moves the level a
 * little on each run.
 */
#include "services/tavi_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/call_func.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/repeat.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/sound/sound_service.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/key_value_store.h"
#include "host/host_bridge.h"
#include "services/global_var.h"
#include "services/tavi_res.h"

bool TaviAudio::_autoLanguage = true;
float TaviAudio::targetVolume = 1.0f;
float TaviAudio::volumeNow = 1.0f;
float TaviAudio::difPerUpdate = 0.0f;
int TaviAudio::totalUpdate = 0;

namespace {

constexpr const char* kMusicKey = "MUSIC";
constexpr const char* kEffectKey = "EFFECT";
constexpr const char* kExtension = ".ogg";
constexpr size_t kPathBufferSize = 1024;
constexpr unsigned int kNothingStarted = static_cast<unsigned int>(-1);

lk::sound::SoundService& sound() { return lk::sound::service(); }

// Gives callers one failure value, whether the name did not resolve or the service started
// nothing.
unsigned int asSoundId(int id) {
    return id == lk::sound::kNoEffect ? kNothingStarted : static_cast<unsigned int>(id);
}

}  // namespace

// A switch that was never stored counts as on. Setting it only writes the store; music already
// playing goes on.
bool TaviAudio::isMusicEnabled() { return lk::storage::keyValueStore().getBool(kMusicKey, true); }
void TaviAudio::setMusicEnabled(bool on) { lk::storage::keyValueStore().setBool(kMusicKey, on); }
bool TaviAudio::isEffectEnabled() { return lk::storage::keyValueStore().getBool(kEffectKey, true); }
void TaviAudio::setEffectEnabled(bool on) { lk::storage::keyValueStore().setBool(kEffectKey, on); }

// A path of 1023 characters passes unchanged, while one of 1024 loses its last character, and with
// it part of the extension.
std::string TaviAudio::limitPath(const std::string& path) {
    if (path.size() < kPathBufferSize) return path;
    LK_LOGW("TaviAudio", "sound path longer than %zu characters cut", kPathBufferSize - 1);
    return path.substr(0, kPathBufferSize - 1);
}

// Does not look at the music switch itself; a caller that must respect it checks first, as the
// themes below do.
void TaviAudio::playBackgroundMusic(std::string name, bool loop) {
    sound().playBackgroundMusic(limitPath(TaviRes::getResourcesPath() + name + kExtension), loop);
}

void TaviAudio::stopBackgroundMusic() { sound().stopBackgroundMusic(); }
bool TaviAudio::isBackgroundMusicPlaying() { return sound().isBackgroundMusicPlaying(); }
void TaviAudio::pauseBackgroundMusic() { sound().pauseBackgroundMusic(); }
void TaviAudio::resumeBackgroundMusic() { sound().resumeBackgroundMusic(); }

// Leaves any music that is already playing alone, so calling it again does not restart the theme.
void TaviAudio::playMainTheme() {
    if (!isBackgroundMusicPlaying() && isMusicEnabled()) playBackgroundMusic("sfx/theme", true);
}

void TaviAudio::playGameTheme() {
    if (!isMusicEnabled()) return;
    if (isBackgroundMusicPlaying()) stopBackgroundMusic();
    playBackgroundMusic("sfx/gameplay", true);
}

void TaviAudio::playGameTheme(int n) {
    if (!isMusicEnabled()) return;
    if (isBackgroundMusicPlaying()) stopBackgroundMusic();
    playBackgroundMusic("sfx/gameplay" + std::to_string(n), true);
}

// Both ends can be drawn: (1, 3) picks gameplay1, gameplay2 or gameplay3. min must not exceed max,
// or the distribution is undefined.
void TaviAudio::playGameTheme(int min, int max) {
    if (!isMusicEnabled()) return;
    std::uniform_int_distribution<int> pick(min, max);
    playGameTheme(pick(lk::sharedRandom()));
}

// The fade state is shared, so a later call overwrites the target and step size that a running
// fade reads. Example: from level 1.0 to 0.2 in 1 s gives 1 / 0.06 = 16 whole steps of 0.05 each.
void TaviAudio::setVolume(lk::scene::Node* layer, float duration, float target) {
    targetVolume = target;
    // A negative or NaN duration fades in one step, and the longest fade is
    // kMaxFadeSeconds, so the step count is always a sensible int.
    const float seconds = duration > 0.0f ? std::min(duration, kMaxFadeSeconds) : 0.0f;
    // At least one step, which also keeps the division below from dividing by zero when the
    // duration is under 0.06 s.
    totalUpdate = std::max(1, static_cast<int>(seconds / kFadeStep));
    // Starts from the service's present level, since volumeNow may be left over from an earlier
    // fade.
    volumeNow = sound().getBackgroundMusicVolume();
    difPerUpdate = std::fabs(volumeNow - target) / static_cast<float>(totalUpdate);
    auto step = lk::actions::Sequence::create(lk::actions::DelayTime::create(kFadeStep),
                                              lk::actions::CallFunc::create([] { fadeStep(); }));
    // The node's actions drive the fade; if they are stopped early, the volume stays where the
    // last step left it.
    layer->runAction(lk::actions::Repeat::create(step, static_cast<unsigned>(totalUpdate)));
}

void TaviAudio::fadeStep() {
    // A step never passes the target: with single-precision steps the last
    // one can land a hair beyond it, and stepping back from there would end
    // the fade a whole step short of the target.
    if (targetVolume < volumeNow) {
        volumeNow = std::max(targetVolume, volumeNow - difPerUpdate);
    } else if (targetVolume > volumeNow) {
        volumeNow = std::min(targetVolume, volumeNow + difPerUpdate);
    }
    // setVolume accepts any target, so the level is held to 0..1 here; with a target of 1.5 the
    // music stays at 1.
    if (volumeNow < 0.0f) volumeNow = 0.0f;
    if (volumeNow > 1.0f) volumeNow = 1.0f;
    sound().setBackgroundMusicVolume(volumeNow);
}

// A raw path skips the resource root, the language folder and the effect switch. For other names
// the file is looked up before the switch, so a missing file is logged even with effects off. On
// false, `path` is untouched.
bool TaviAudio::resolveEffect(const std::string& name, bool rawPath, std::string* path) {
    std::string file = name + kExtension;
    if (rawPath) {
        *path = limitPath(file);
        return true;
    }
    int found = isSFXExist(file);
    if (found == 0) return false;
    if (!isEffectEnabled()) return false;
    *path = limitPath(found == 1 ? TaviRes::getResourcesPath() + file : getNewPath(file));
    return true;
}

unsigned int TaviAudio::playEffect(std::string name, float volume, bool loop, bool rawPath) {
    std::string path;
    if (!resolveEffect(name, rawPath, &path)) return kNothingStarted;
    return asSoundId(sound().playEffect(path, loop, 1.0f, 0.0f, volume));
}

unsigned int TaviAudio::playEffectLoop(std::string name, bool rawPath) {
    return playEffect(name, 1.0f, true, rawPath);
}

unsigned int TaviAudio::playVoice(std::string name, bool rawPath) {
    return playEffect(name, 1.0f, false, rawPath);
}

// Uses the same resolution as playEffect, so the preloaded path matches the one played later. With
// effects off, only raw paths are preloaded.
void TaviAudio::preloadEffect(std::string name, bool rawPath) {
    std::string path;
    if (resolveEffect(name, rawPath, &path)) sound().preloadEffect(path);
}

void TaviAudio::unloadEffect(std::string name, bool rawPath) {
    std::string path;
    if (resolveEffect(name, rawPath, &path)) sound().unloadEffect(path);
}

void TaviAudio::stop(int id) { sound().stopEffect(id); }
void TaviAudio::pause(int id) { sound().pauseEffect(id); }
void TaviAudio::resume(int id) { sound().resumeEffect(id); }
void TaviAudio::stopAllEffects() { sound().stopAllEffects(); }
void TaviAudio::pauseAllEffects() { sound().pauseAllEffects(); }
void TaviAudio::resumeAllEffects() { sound().resumeAllEffects(); }
void TaviAudio::setMaxStream(int n) { sound().setMaxEffects(n); }
void TaviAudio::end() { sound().shutdown(); }

// Adds the extension only; the resource root is not included.
std::string TaviAudio::getFullPath(std::string name) { return name + kExtension; }

// Expects the extension in `path`. With automatic language off it answers 1 without looking at the
// disk. Otherwise the resource root is tried first, so a file there wins over one in the voice
// folder.
int TaviAudio::isSFXExist(std::string path) {
    if (!_autoLanguage) return 1;
    auto& files = lk::storage::FileUtils::instance();
    if (files.exists(TaviRes::getResourcesPath() + path)) return 1;
    if (files.exists(getNewPath(path))) return 2;
    LK_LOGE("TaviAudio", "path/format SALAH!");
    return 0;
}

// Swaps the leading "sfx" for the voice folder: with language 0, "sfx/cat.ogg" leaves "/cat.ogg",
// then "/cat", and ends as "sfx/voices_id/cat.ogg" under the resource root. The first three
// characters are dropped unchecked.
std::string TaviAudio::getNewPath(std::string path) {
    std::string folder;
    if (GlobalVar::language == 0) folder = "sfx/voices_id";
    if (GlobalVar::language == 1) folder = "sfx/voices_en";
    std::string rest = path.size() > 3 ? path.substr(3) : std::string();
    // Removes a three-letter extension so that the one added below is not doubled. With automatic
    // language off nothing is removed, so the name must come without one.
    if (_autoLanguage && rest.size() > 4 && rest[rest.size() - 4] == '.') rest.resize(rest.size() - 4);
    return TaviRes::getResourcesPath() + folder + rest + kExtension;
}

void TaviAudio::setAutoLanguage(bool on) { _autoLanguage = on; }

float TaviAudio::getDuration(std::string name) { return bridge::getSoundDuration(name + kExtension); }
