// The process-wide services and the backends behind them, installed in one
// order and torn down in the reverse one. A host (or a test fixture, or a
// bench) fills a `ServicesDesc` (empty fields: the fallback doubles) and
// keeps one `Services` for as long as the game runs; the static accessors
// (`FileUtils::instance()`, `keyValueStore()`, `sound::service()`, ...) stay
// the way the game reaches each service.
//
// Install order: files (search paths, writable directory), the texture
// cache's path resolver, then the store, sound, HTTP, message box and web
// view backends. Each backend is made on first use (the store needs the
// writable directory, the message box the window), so installing costs
// nothing; large heap blocks are set to be mapped on their own. `shutdown()`
// (or the destructor) goes the other way: files still
// being written are finished while the scene is still there, the scene goes,
// the caches are emptied, web views, message box, HTTP (requests under way
// get a short wait) and sound are shut and dropped, and the store is closed
// last, after everything that may still write a setting. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/sound/sound_service.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/message_box.h"
#include "engine/ui/web_view_factory.h"

namespace lk::platform {

// Heap blocks at least this large are mapped on their own (glibc), so that
// freeing one returns it to the system at once.
constexpr size_t kOwnMappingBytes = 256 * 1024;

struct ServicesDesc {
    // Where resources are read from, in order; folders or zip archives.
    std::vector<std::string> searchPaths;
    // The writable directory (made when missing); empty: none.
    std::string writablePath;
    storage::KeyValueStoreMaker store;
    sound::SoundServiceMaker sound;
    net::HttpClientMaker http;
    ui::MessageBoxMaker messageBox;
    ui::WebViewFactoryMaker webViews;
    // How long shutdown waits for requests under way.
    long httpShutdownWaitMs = 500;
};

class Services {
public:
    explicit Services(ServicesDesc desc);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // False when the writable directory cannot be used; `error()` says why.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Tears everything down in reverse order; later calls do nothing.
    void shutdown();

private:
    ServicesDesc desc_;
    std::string error_;
    bool down_ = false;
};

}  // namespace lk::platform
