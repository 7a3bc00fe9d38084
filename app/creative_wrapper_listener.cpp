/*
 * Turns the host's pause, resume and gallery news into calls on the director, the audio service
 * and the colouring screen, keeping no state of its own between them.
 */
#include "app/creative_wrapper_listener.h"

#include "engine/director/director.h"
#include "engine/director/frame_lock.h"
#include "scenes/colouring/scene_lukira_vector.h"
#include "services/tavi_audio.h"

void CreativeWrapperListener::onAppPaused() {
    // A named local, so the scope lasts until the function returns and covers the audio calls too.
    lk::director::HostCallbackScope frame;
    lk::director::Director::instance().stopAnimation();
    TaviAudio::pauseAllEffects();
    if (TaviAudio::isBackgroundMusicPlaying()) TaviAudio::pauseBackgroundMusic();
}

void CreativeWrapperListener::onAppResumed() {
    lk::director::HostCallbackScope frame;
    lk::director::Director::instance().startAnimation();
    TaviAudio::resumeAllEffects();
    TaviAudio::resumeBackgroundMusic();
}

void CreativeWrapperListener::onCopyFileToSDSuccess(const std::string& text) {
    lk::director::HostCallbackScope frame;
    SceneLukiraVector::showGalleryConfirmation(text);
}
