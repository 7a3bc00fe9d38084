/*
 * Starts a sound through TaviAudio at volume 1.0, either at once or as a step in a sequence; the
 * action keeps only the three arguments, from which clone and reverse build a new one.
 */
#include "services/play_effect.h"

#include "services/tavi_audio.h"

unsigned int playEffect(std::string name, bool loop, bool rawPath) {
    return TaviAudio::playEffect(std::move(name), 1.0f, loop, rawPath);
}

lk::RefPtr<PlayEffect> PlayEffect::create(std::string name, bool loop, bool rawPath) {
    auto action = lk::makeRef<PlayEffect>();
    action->initData(std::move(name), loop, rawPath);
    return action;
}

bool PlayEffect::initData(std::string name, bool loop, bool rawPath) {
    soundName_ = std::move(name);
    loop_ = loop;
    rawPath_ = rawPath;
    return true;
}

lk::RefPtr<lk::actions::Action> PlayEffect::clone() const { return create(soundName_, loop_, rawPath_); }

// The reverse of a sound is the same sound.
lk::RefPtr<lk::actions::Action> PlayEffect::reverse() const { return create(soundName_, loop_, rawPath_); }

// The sound id is dropped, so a looping effect started here can't be stopped by id afterwards.
void PlayEffect::execute() { playEffect(soundName_, loop_, rawPath_); }
