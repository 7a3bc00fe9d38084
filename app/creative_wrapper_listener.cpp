#include "app/creative_wrapper_listener.h"

#include <mutex>

#include "engine/director/director.h"
#include "engine/director/frame_lock.h"
#include "scenes/scene_lukira_vector.h"
#include "services/tavi_audio.h"

namespace {
using FrameGuard = std::lock_guard<std::recursive_mutex>;
}

void CreativeWrapperListener::onAppPaused() {
    FrameGuard frame(lk::director::frameLock());
    lk::director::Director::instance().stopAnimation();
    TaviAudio::pauseAllEffects();
    if (TaviAudio::isBackgroundMusicPlaying()) TaviAudio::pauseBackgroundMusic();
}

void CreativeWrapperListener::onAppResumed() {
    FrameGuard frame(lk::director::frameLock());
    lk::director::Director::instance().startAnimation();
    TaviAudio::resumeAllEffects();
    TaviAudio::resumeBackgroundMusic();
}

void CreativeWrapperListener::onCopyFileToSDSuccess(const std::string& text) {
    FrameGuard frame(lk::director::frameLock());
    SceneLukiraVector::showGalleryConfirmation(text);
}
