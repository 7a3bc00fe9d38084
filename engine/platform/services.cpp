#include "engine/platform/services.h"

#include <chrono>
#include <future>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/nodes/sprite_frame_cache.h"
#include "engine/nodes/texture_cache.h"
#include "engine/render/render_device.h"
#include "engine/storage/file_utils.h"

namespace lk::platform {

namespace {

// Gives the heap's free pages back to the system: glibc keeps what screens
// freed (pictures, decode buffers, the driver's copies) for reuse otherwise,
// so the process would stay at the size of its largest screen. With tens of
// megabytes to give back that takes milliseconds, so it runs on a thread of
// its own, one return at a time; the last one is waited for at exit.
void returnFreedHeap() {
#if defined(__GLIBC__)
    static std::future<void> returning;
    if (returning.valid() && returning.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    returning = std::async(std::launch::async, [] { malloc_trim(0); });
#endif
}

// Blocks of a quarter megabyte and more (pictures, decode buffers, files
// read whole) are mapped on their own, so that each goes back to the system
// when freed. glibc's default raises that threshold to the largest block
// freed so far (up to 32 MB), after which a screen's pictures come from the
// heap, and what they leave between smaller blocks stays resident after
// the screen has gone: over a visit of the canvas that kept about 17 MB
// resident that no trim gave back.
void mapLargeBlocksOnTheirOwn() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

// When a screen has gone: the textures only it used are dropped now; the
// driver lets their storage go once the frame that deletes them is drawn,
// so the heap is returned at the start of the frame after that.
void releaseScreenMemory() {
    nodes::TextureCache::shared().removeUnusedTexturesKeepingPrefetched();
    render::renderDevice().addCompletion(
        [] { render::renderDevice().deferred().addCallback(returnFreedHeap); });
}

}  // namespace

Services::Services(ServicesDesc desc) : desc_(std::move(desc)) {
    storage::FileUtils& files = storage::FileUtils::instance();
    files.setSearchPaths(desc_.searchPaths);
    if (!desc_.writablePath.empty() && !files.setWritablePath(desc_.writablePath))
        error_ = "cannot use " + desc_.writablePath + " as the data folder";
    nodes::TextureCache::shared().setPathResolver(
        [](const std::string& path) { return storage::FileUtils::instance().fullPathFor(path); });
    director::Director::instance().setSceneReleasedCallback(releaseScreenMemory);
    mapLargeBlocksOnTheirOwn();

    // A service made before this point came from another set-up: drop it, so
    // the next use makes one from these backends.
    storage::setDefaultKeyValueStoreMaker(desc_.store);
    storage::setKeyValueStore(nullptr);
    sound::setDefaultServiceMaker(desc_.sound);
    sound::setService(nullptr);
    net::setDefaultHttpClientMaker(desc_.http);
    net::setHttpClient(nullptr);
    ui::setDefaultMessageBoxMaker(desc_.messageBox);
    ui::setMessageBox(nullptr);
    ui::setDefaultWebViewFactoryMaker(desc_.webViews);
    ui::setWebViewFactory(nullptr);
}

Services::~Services() { shutdown(); }

void Services::shutdown() {
    // Makes the destructor do nothing after an explicit shutdown(); a second pass would drop
    // backends that a later Services had installed.
    if (down_) return;
    down_ = true;
    // Their completion steps may still touch the scene, so they run first.
    if (!render::renderDevice().waitForPendingSaves(std::chrono::seconds(5)))
        LK_LOGE("Services", "files still being written at the end; they are finished without their steps");
    // The scene goes while sound, HTTP and the store are still installed, so its exit code can
    // reach them.
    director::Director::instance().reset();
    nodes::SpriteFrameCache::shared().removeSpriteFrames();
    nodes::TextureCache::shared().removeAllTextures();

    ui::setWebViewFactory(nullptr);
    ui::setDefaultWebViewFactoryMaker(nullptr);
    ui::setMessageBox(nullptr);
    ui::setDefaultMessageBoxMaker(nullptr);
    // Asks for the installed client, since httpClient() would make one just to shut it down.
    if (net::HttpClient* client = net::installedHttpClient()) client->shutdown(desc_.httpShutdownWaitMs);
    net::setHttpClient(nullptr);
    net::setDefaultHttpClientMaker(nullptr);
    if (sound::SoundService* sound = sound::installedService()) sound->shutdown();
    sound::setService(nullptr);
    sound::setDefaultServiceMaker(nullptr);
    storage::setKeyValueStore(nullptr);
    storage::setDefaultKeyValueStoreMaker(nullptr);
}

}  // namespace lk::platform
