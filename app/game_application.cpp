/*
 * Sets the game up at launch and carries it through background, foreground and exit. The entry
 * points at the end fill and empty one static owner, which instance() reads; a first scene or
 * system language must be set between creation and launch, because launch reads both. Launch
 * settles the design resolution before anything else is sized, since the shared sizes and the
 * picture budget come from the visible size it yields. The exit hooks only pass the question on to
 * the colouring screen.
 */
#include "app/game_application.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/image/image_decoder.h"
#include "engine/nodes/texture_cache.h"
#include "engine/storage/file_utils.h"
#include "scenes/colouring/scene_lukira_vector.h"
#include "scenes/start/scene_splash.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"
#include "services/tavi_user_data.h"

using lk::director::Director;
using lk::director::ResolutionPolicy;

namespace {

constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 768;
constexpr float kFrameInterval = 1.0f / 60.0f;
constexpr int kMaxEffects = 12;

// Pictures the game writes itself (work files and old pictures, straight in
// the writable folder) are the screen's size; everything else, the
// unpacked resources below it included, is what the assets hold.
void limitPictureSizes(const lk::Size& screen) {
    const lk::image::Budget written =
        lk::image::screenBudget(static_cast<int>(screen.width), static_cast<int>(screen.height));
    // The budget is captured by value and stays as computed at launch, while the writable folder
    // is asked for again on each path.
    lk::nodes::TextureCache::shared().setBudgetPolicy([written](const std::string& fullPath) {
        const std::string folder = lk::storage::FileUtils::instance().writablePath();
        const size_t slash = fullPath.find_last_of('/');
        // The folder part keeps its slash, so only files directly inside match: with the folder
        // "/data/", "/data/a.png" is ours but "/data/gfx/a.png" is not. An empty folder matches
        // nothing.
        const bool ours =
            !folder.empty() && slash != std::string::npos && fullPath.substr(0, slash + 1) == folder;
        return ours ? written : lk::image::kAssetBudget;
    });
}

std::unique_ptr<GameApplication>& owner() {
    static std::unique_ptr<GameApplication> application;
    return application;
}

}  // namespace

GameApplication* GameApplication::instance() { return owner().get(); }

lk::director::ContextAttributes GameApplication::initContextAttributes() {
    lk::director::ContextAttributes attributes;
    attributes.redBits = 8;
    attributes.greenBits = 8;
    attributes.blueBits = 8;
    attributes.alphaBits = 8;
    attributes.depthBits = 24;
    // The canvas clips every part through the stencil buffer.
    attributes.stencilBits = 8;
    return attributes;
}

bool GameApplication::applicationDidFinishLaunching() {
    musicWasPlaying = false;
    Director& director = Director::instance();
    // The host made its window before launching, so no view is made here.
    director.setAnimationInterval(kFrameInterval);
    director.setDesignResolution(kDesignWidth, kDesignHeight, ResolutionPolicy::FixedHeight);
    // A visible width of exactly 1024 or less keeps FixedHeight; a wider one, say 1365, switches
    // to ShowAll before the sizes below are read.
    if (director.getVisibleSize().width > kDesignWidth) {
        director.setDesignResolution(kDesignWidth, kDesignHeight, ResolutionPolicy::ShowAll);
    }
    director.setStatsDisplay(false);
    director.setAnimationInterval(kFrameInterval);
    GlobalVar::winSize = director.getVisibleSize();
    // Half the difference from the design size on each axis, negative when less is visible: a
    // width of 960 gives (960 - 1024) * 0.5 = -32.
    GlobalVar::relativeSize = lk::Vec2((GlobalVar::winSize.width - kDesignWidth) * 0.5f,
                                       (GlobalVar::winSize.height - kDesignHeight) * 0.5f);
    limitPictureSizes(GlobalVar::winSize);
    TaviAudio::setMaxStream(kMaxEffects);
    TaviUserData::init();
    GlobalVar::restoreLanguage(systemLanguage_);
    // The factory's RefPtr is a temporary that lives until this statement ends, so the raw pointer
    // stays valid throughout the call.
    director.runWithScene(firstScene_ ? firstScene_().get() : SceneSplash::scene().get());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
    TaviAudio::pauseAllEffects();
    if (TaviAudio::isBackgroundMusicPlaying()) {
        musicWasPlaying = true;
        TaviAudio::pauseBackgroundMusic();
    }
}

void GameApplication::applicationWillEnterForeground() {
    Director::instance().startAnimation();
    TaviAudio::resumeAllEffects();
    if (musicWasPlaying) TaviAudio::resumeBackgroundMusic();
}

void GameApplication::applicationWillTerminate() { SceneLukiraVector::saveBeforeExit(); }

bool GameApplication::isFinishingBeforeExit() { return SceneLukiraVector::isSavingBeforeExit(); }

extern "C" GameApplication* lukira_create_application(void* /*javaEnvironment*/) {
    LK_LOGD("main", "creating the application");
    owner() = std::make_unique<GameApplication>();
    // The caller borrows this pointer; it dangles after the next create or destroy call.
    return owner().get();
}

extern "C" void lukira_destroy_application(void) {
    // A first-run unpacking still going ends before the services it uses.
    TaviRes::stopUnpacking();
    // From here instance() returns nullptr; with no application made, the reset does nothing.
    owner().reset();
}
