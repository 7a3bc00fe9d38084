#include "engine/nodes/texture_cache.h"

#include "engine/base/log.h"
#include "engine/image/image_decoder.h"
#include "engine/render/render_device.h"

namespace lk::nodes {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

RefPtr<Texture> TextureCache::addImage(const std::string& path, bool keepImage) {
    std::string full = fullPath(path);
    auto found = textures_.find(full);
    if (found != textures_.end() && found->second->deviceSerial() == render::renderDevice().serial()) {
        if (!keepImage || found->second->image()) return found->second;
    }
    image::Image decoded;
    auto ahead = prefetched_.find(full);
    if (ahead != prefetched_.end()) {
        decoded = ahead->second.get();
        prefetched_.erase(ahead);
    } else {
        decoded = image::decodeImageFile(full, budgetFor(full));
    }
    if (decoded.empty()) {
        LK_LOGE("texture", "no texture for %s", path.c_str());
        return nullptr;
    }
    if (found != textures_.end() && found->second->deviceSerial() == render::renderDevice().serial()) {
        found->second->keepImage(decoded);  // only the image was missing
        return found->second;
    }
    RefPtr<Texture> texture = Texture::create(decoded, keepImage);
    if (texture) textures_[full] = texture;
    return texture;
}

void TextureCache::prefetch(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::string full = fullPath(path);
        auto found = textures_.find(full);
        if (found != textures_.end() && found->second->deviceSerial() == render::renderDevice().serial()) continue;
        if (prefetched_.count(full)) continue;
        const image::Budget budget = budgetFor(full);
        prefetched_[full] =
            std::async(std::launch::async, [full, budget] { return image::decodeImageFile(full, budget); });
    }
}

RefPtr<Texture> TextureCache::getTextureForKey(const std::string& path) const {
    auto found = textures_.find(fullPath(path));
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeUnusedTextures() {
    prefetched_.clear();
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->refCount() == 1) it = textures_.erase(it);
        else ++it;
    }
}

void TextureCache::removeAllTextures() {
    prefetched_.clear();
    textures_.clear();
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
}

}  // namespace lk::nodes
