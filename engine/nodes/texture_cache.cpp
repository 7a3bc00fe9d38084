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
    image::Image decoded = image::decodeImageFile(full);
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

RefPtr<Texture> TextureCache::getTextureForKey(const std::string& path) const {
    auto found = textures_.find(fullPath(path));
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->refCount() == 1) it = textures_.erase(it);
        else ++it;
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
}

}  // namespace lk::nodes
