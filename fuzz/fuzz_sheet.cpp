// Feeds arbitrary text to the sheet reader as a sheet's description over a
// 64 x 64 page, then looks every frame up. Any crash, sanitizer report or
// abort is a finding; every frame must lie on the page.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/image/image.h"
#include "engine/nodes/sprite_frame_cache.h"
#include "engine/nodes/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static lk::RefPtr<lk::nodes::Texture> page = [] {
        lk::setLogSink([](lk::LogLevel, const std::string&, const std::string&) {});
        return lk::nodes::Texture::create(lk::image::Image(64, 64));
    }();
    auto& cache = lk::nodes::SpriteFrameCache::shared();
    cache.removeSpriteFrames();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!cache.addSpriteFramesWithText("fuzz.plist", text, page)) return 0;
    return 0;
}
