#include "app/creative_wrapper_listener.h"

#include "engine/director/director.h"
#include "scenes/scene_lukira_vector.h"
#include "services/tavi_audio.h"

void CreativeWrapperListener::onAppPaused() {
    lk::director::Director::instance().stopAnimation();
    TaviAudio::pauseAllEffects();
    if (TaviAudio::isBackgroundMusicPlaying()) TaviAudio::pauseBackgroundMusic();
}

void CreativeWrapperListener::onAppResumed() {
    lk::director::Director::instance().startAnimation();
    TaviAudio::resumeAllEffects();
    TaviAudio::resumeBackgroundMusic();
}

void CreativeWrapperListener::onCopyFileToSDSuccess(const std::string& text) { SceneLukiraVector::showGalleryConfirmation(text); }

extern "C" void Java_com_tavimedia_wrapper_CreativeWrapper_onAppPaused(void*, void*) {
    CreativeWrapperListener::onAppPaused();
}

extern "C" void Java_com_tavimedia_wrapper_CreativeWrapper_onAppResumed(void*, void*) {
    CreativeWrapperListener::onAppResumed();
}

extern "C" void Java_com_tavimedia_wrapper_CreativeWrapper_onCopyFileToSDSuccess(void*, void*, const char* text) {
    CreativeWrapperListener::onCopyFileToSDSuccess(text ? std::string(text) : std::string());
}
