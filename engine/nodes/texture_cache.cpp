#include "engine/nodes/texture_cache.h"

#include <sys/stat.h>

#include <chrono>

#include "engine/base/log.h"
#include "engine/image/image_decoder.h"
#include "engine/render/render_device.h"

namespace lk::nodes {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

TextureCache::FileStamp TextureCache::stampOf(const std::string& fullPath) {
    struct stat info {};
    if (::stat(fullPath.c_str(), &info) != 0) return FileStamp{};
    // Saves replace a file by renaming a new one over it, so the file's
    // number changes with every save even within one tick of the clock.
    return FileStamp{static_cast<uint64_t>(info.st_ino),
                     static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                     static_cast<uint64_t>(info.st_size)};
}

bool TextureCache::isCurrent(const std::map<std::string, Entry>::const_iterator& entry) const {
    return entry != textures_.end() &&
           entry->second.texture->deviceSerial() == render::renderDevice().serial();
}

RefPtr<Texture> TextureCache::addImage(const std::string& path, bool keepImage) {
    std::string full = fullPath(path);
    auto found = textures_.find(full);
    if (isCurrent(found) && (!keepImage || found->second.texture->image())) return found->second.texture;
    image::DecodedImage decoded;
    FileStamp stamp;
    auto ahead = prefetched_.find(full);
    if (ahead != prefetched_.end()) {
        decoded = ahead->second.decoded.get();
        stamp = ahead->second.stamp;
        prefetched_.erase(ahead);
    } else {
        stamp = stampOf(full);
        decoded.straight = image::decodeImageFile(full, budgetFor(full));
    }
    if (decoded.straight.empty()) {
        LK_LOGE("texture", "no texture for %s", path.c_str());
        return nullptr;
    }
    if (isCurrent(found)) {
        found->second.texture->keepImage(decoded.straight);  // only the image was missing
        return found->second.texture;
    }
    return upload(full, std::move(decoded), stamp, keepImage);
}

RefPtr<Texture> TextureCache::upload(const std::string& full, image::DecodedImage decoded,
                                     const FileStamp& stamp, bool keepImage) {
    RefPtr<Texture> texture =
        decoded.premultiplied.empty()
            ? Texture::create(decoded.straight, keepImage)
            : Texture::createPremultiplied(decoded.premultiplied, keepImage ? &decoded.straight : nullptr);
    if (texture) textures_[full] = Entry{texture, stamp};
    return texture;
}

size_t TextureCache::uploadPrefetched(size_t maxUploads) {
    for (auto it = prefetched_.begin(); it != prefetched_.end() && maxUploads > 0;) {
        if (it->second.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        image::DecodedImage decoded = it->second.decoded.get();
        if (decoded.straight.empty())
            LK_LOGE("texture", "no texture for %s", it->first.c_str());
        else
            upload(it->first, std::move(decoded), it->second.stamp, false);
        it = prefetched_.erase(it);
        --maxUploads;
    }
    return prefetched_.size();
}

void TextureCache::prefetch(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::string full = fullPath(path);
        if (prefetched_.count(full)) continue;
        FileStamp stamp = stampOf(full);
        auto found = textures_.find(full);
        if (isCurrent(found) && found->second.stamp == stamp) continue;
        // The stamp is taken before the read: should the file change while
        // it is decoded, the texture merely counts as changed later.
        prefetched_[full] = Ahead{decoder_.decode(full, budgetFor(full)), stamp};
    }
}

bool TextureCache::isReady(const std::string& path) const {
    const std::string full = fullPath(path);
    const FileStamp stamp = stampOf(full);
    if (stamp == FileStamp{}) return true;
    auto ahead = prefetched_.find(full);
    if (ahead != prefetched_.end())
        return ahead->second.decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    auto found = textures_.find(full);
    return isCurrent(found) && found->second.stamp == stamp;
}

bool TextureCache::dropIfChanged(const std::string& path) {
    std::string full = fullPath(path);
    auto found = textures_.find(full);
    if (found == textures_.end() || found->second.stamp == stampOf(full)) return false;
    textures_.erase(found);
    return true;
}

RefPtr<Texture> TextureCache::getTextureForKey(const std::string& path) const {
    auto found = textures_.find(fullPath(path));
    return found == textures_.end() ? nullptr : found->second.texture;
}

void TextureCache::removeUnusedTextures() {
    prefetched_.clear();
    removeUnusedTexturesKeepingPrefetched();
}

void TextureCache::removeUnusedTexturesKeepingPrefetched() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture->refCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() {
    prefetched_.clear();
    textures_.clear();
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.texture.get() == texture) {
            textures_.erase(it);
            return;
        }
}

}  // namespace lk::nodes
