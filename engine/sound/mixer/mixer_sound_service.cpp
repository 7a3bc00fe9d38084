/*
 * Plays sound through SDL_mixer from bytes the file service supplies. Music is decoded on the fly
 * from a buffer kept beside it, while an effect is decoded once into a chunk cached by path.
 * Starting an effect takes the lowest idle channel below the limit and files the id, gain and
 * chunk under that channel; later calls by id search those records, and a record whose channel has
 * gone quiet is dropped when it is looked up. open() brings the mixer up and shutdown() takes it
 * down in reverse, after which open_ keeps the methods away from the device.
 */
#include "engine/sound/mixer/mixer_sound_service.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"

namespace lk::sound {
namespace {

constexpr const char* kTag = "Sound";

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Maps 0..1 onto the mixer's 0..128 and rounds to the nearest step: 0.3 gives 38.4 and so 38.
int mixerVolume(float v) { return static_cast<int>(std::lround(clamp01(v) * MIX_MAX_VOLUME)); }

// The file's bytes through the file service, so sounds inside a resource
// archive play as well as files on disk; empty (with a log line) when missing.
std::vector<uint8_t> readSound(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string error;
    // The error text already begins with the path, so the path is not logged separately.
    if (!storage::FileUtils::instance().readFile(path, bytes, &error))
        LK_LOGW(kTag, "no sound file %s", error.c_str());
    return bytes;
}

}  // namespace

std::unique_ptr<MixerSoundService> MixerSoundService::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LK_LOGW(kTag, "no audio (%s); sound is recorded, not played", SDL_GetError());
        return nullptr;
    }
    // A decoder that fails to load is logged and does not stop the set-up, so formats that need no
    // such decoder can still play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) LK_LOGW(kTag, "Ogg decoder set-up: %s", Mix_GetError());
    // Stereo at 44100 Hz with a buffer of 1024 frames, which is about 23 ms of sound. On failure
    // the steps above are undone in reverse order before returning.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LK_LOGW(kTag, "no audio device (%s); sound is recorded, not played", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<MixerSoundService> service(new MixerSoundService);
    service->open_ = true;
    // The channel count must equal maxEffects_, because playEffect() scans channels 0 to
    // maxEffects_ - 1; the mixer starts with 8 by default.
    Mix_AllocateChannels(service->maxEffects_);
    Mix_VolumeMusic(mixerVolume(service->musicVolume_));
    return service;
}

MixerSoundService::~MixerSoundService() { shutdown(); }

void MixerSoundService::playBackgroundMusic(const std::string& path, bool loop) {
    if (!open_) return;
    // Playing the path that is already loaded skips the read and starts the same music again from
    // its beginning.
    if (!music_ || path != musicPath_) {
        // The old music is halted and freed before musicBytes_ is overwritten, since it decodes
        // from that buffer.
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
        // The music is decoded as it plays, so its bytes stay while it is loaded.
        musicBytes_ = readSound(path);
        // music_ is null and musicPath_ empty here, so a later play of the same path tries the
        // load again.
        if (musicBytes_.empty()) return;
        music_ =
            Mix_LoadMUS_RW(SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size())), 1);
        if (!music_) {
            LK_LOGW(kTag, "cannot decode music %s: %s", path.c_str(), Mix_GetError());
            musicBytes_.clear();
            return;
        }
        musicPath_ = path;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // For music the count is the number of passes, so 1 plays once; for channels in playEffect()
    // it is the number of extra repeats, so 0 plays once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        LK_LOGW(kTag, "cannot play music %s: %s", path.c_str(), Mix_GetError());
}

void MixerSoundService::stopBackgroundMusic() {
    if (open_) Mix_HaltMusic();
}

void MixerSoundService::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void MixerSoundService::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

// The mixer still reports paused music as playing.
bool MixerSoundService::isBackgroundMusicPlaying() {
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerSoundService::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clamp01(volume);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

// The returned chunk belongs to chunks_ and lives until its path is unloaded. Failures are not
// cached, so each further request for a bad path reads and logs again.
Mix_Chunk* MixerSoundService::chunkFor(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) return found->second;
    std::vector<uint8_t> bytes = readSound(path);
    if (bytes.empty()) return nullptr;
    // An effect is decoded whole here; its bytes are not needed after.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        LK_LOGW(kTag, "cannot decode %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_[path] = chunk;
    return chunk;
}

int MixerSoundService::playEffect(const std::string& path, bool loop, float, float pan, float gain) {
    if (!open_) return kNoEffect;
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return kNoEffect;
    int channel = 0;
    while (channel < maxEffects_ && Mix_Playing(channel)) ++channel;
    // Mix_Playing() counts a paused channel as playing, so a paused effect keeps its channel and
    // counts towards the limit.
    if (channel == maxEffects_) {
        LK_LOGD(kTag, "%d effects already sound; %s is left out", maxEffects_, path.c_str());
        return kNoEffect;
    }
    // Panning only lowers the far side: 0.5 gives left 127 and right 255, and 0 leaves both at
    // 255. It is set before the start so that the first samples are already placed.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(channel, static_cast<Uint8>(255 * std::min(1.0f, 1 - p)),
                   static_cast<Uint8>(255 * std::min(1.0f, 1 + p)));
    // This also overwrites the record of an effect that ended on this channel, so its old id no
    // longer leads here. It must precede applyVolume(), which reads the gain from it.
    voices_[channel] = {nextId_, clamp01(gain), chunk};
    applyVolume(channel);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        LK_LOGW(kTag, "cannot play %s: %s", path.c_str(), Mix_GetError());
        voices_.erase(channel);
        return kNoEffect;
    }
    // The id advances only after a successful start, so a refused play uses none up.
    return nextId_++;
}

int MixerSoundService::channelOf(int id) {
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
        if (it->second.id != id) continue;
        if (open_ && Mix_Playing(it->first)) return it->first;
        voices_.erase(it);  // finished on its own
        return -1;
    }
    return -1;
}

void MixerSoundService::applyVolume(int channel) {
    // The two factors multiply: gain 0.5 at effects volume 0.5 is 0.25, or 32 of 128.
    Mix_Volume(channel, mixerVolume(voices_[channel].gain * effectsVolume_));
}

void MixerSoundService::stopEffect(int id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    voices_.erase(channel);
}

void MixerSoundService::pauseEffect(int id) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Pause(channel);
}

void MixerSoundService::resumeEffect(int id) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Resume(channel);
}

bool MixerSoundService::isEffectActive(int id) { return channelOf(id) >= 0; }

void MixerSoundService::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
    voices_.clear();
}

void MixerSoundService::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void MixerSoundService::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void MixerSoundService::preloadEffect(const std::string& path) {
    if (open_) chunkFor(path);
}

void MixerSoundService::unloadEffect(const std::string& path) {
    auto found = chunks_.find(path);
    if (found == chunks_.end()) return;
    // Records of finished effects that used this chunk go too, so no voice keeps a pointer to
    // freed samples.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.chunk != found->second) {
            ++it;
            continue;
        }
        Mix_HaltChannel(it->first);
        it = voices_.erase(it);
    }
    Mix_FreeChunk(found->second);
    chunks_.erase(found);
}

void MixerSoundService::unloadAllEffects() {
    // Channels must fall silent before the chunks they read from are freed.
    stopAllEffects();
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
    chunks_.clear();
}

void MixerSoundService::setMaxEffects(int count) {
    maxEffects_ = std::max(count, 1);
    if (!open_) return;
    // Voices are ordered by channel, so going from 16 to 4 erases those on channels 4 and above
    // and leaves 0 to 3 playing.
    for (auto it = voices_.lower_bound(maxEffects_); it != voices_.end();) it = voices_.erase(it);
    Mix_AllocateChannels(maxEffects_);  // halts the channels it drops
}

void MixerSoundService::setEffectsVolume(float volume) {
    effectsVolume_ = clamp01(volume);
    if (!open_) return;
    for (auto& entry : voices_) applyVolume(entry.first);
}

void MixerSoundService::shutdown() {
    // Makes a second call harmless, which matters because the destructor calls this again after an
    // explicit shutdown.
    if (!open_) return;
    // Chunks and music are released while the mixer is still open, and the device is closed after
    // them.
    unloadAllEffects();
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace lk::sound
