/*
 * Loads pictures by two routes that end in the same map, `textures_`. `addImage` decodes and
 * uploads at once, while `prefetch` starts decodes on the pool and parks them in `prefetched_`,
 * from where `uploadPrefetched` moves them up in bands or `addImage` takes them over. Both maps
 * are keyed by the resolved path. A texture is reused only while its device serial is the current
 * one, so after a device change pictures are loaded anew on demand.
 */
#include "engine/nodes/texture_cache.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>

#include "engine/base/log.h"
#include "engine/image/image_decoder.h"
#include "engine/render/render_device.h"

namespace lk::nodes {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

// A file that cannot be examined gives the all-zero stamp, which `isReady` reads as "no file" and
// `dropIfChanged` as a change.
TextureCache::FileStamp TextureCache::stampOf(const std::string& fullPath) {
    struct stat info {};
    if (::stat(fullPath.c_str(), &info) != 0) return FileStamp{};
    // Saves replace a file by renaming a new one over it, so the file's
    // number changes with every save even within one tick of the clock.
    return FileStamp{static_cast<uint64_t>(info.st_ino),
                     static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                     static_cast<uint64_t>(info.st_size)};
}

// Takes the result of a `find` as it is: the end iterator counts as not current.
bool TextureCache::isCurrent(const std::map<std::string, Entry>::const_iterator& entry) const {
    return entry != textures_.end() &&
           entry->second.texture->deviceSerial() == render::renderDevice().serial();
}

RefPtr<Texture> TextureCache::addImage(const std::string& path, bool keepImage) {
    std::string full = fullPath(path);
    auto found = textures_.find(full);
    // The file's stamp is not compared here. A rewritten file goes on giving its old texture until
    // that entry is dropped or replaced, which is what `dropIfChanged` is for.
    if (isCurrent(found) && (!keepImage || found->second.texture->image())) return found->second.texture;
    auto ahead = prefetched_.find(full);
    // Must come before the future is used below: a taken entry's future has already given up its
    // result, and a second `get` on it would be invalid.
    if (ahead != prefetched_.end() && ahead->second.taken) {
        // Its upload is under way in bands: the rest of its rows come in now.
        if (fillBand(ahead->second, std::numeric_limits<int>::max()) > 0)
            return finishUpload(ahead, keepImage);
        LK_LOGE("texture", "no texture for %s", path.c_str());
        prefetched_.erase(ahead);
        return nullptr;
    }
    image::DecodedImage decoded;
    FileStamp stamp;
    if (ahead != prefetched_.end()) {
        // Blocks until the worker is done. The stamp from before that decode goes with it, not a
        // fresh one, so a file rewritten meanwhile still shows up as changed.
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
    // The texture was loaded earlier without its image. Attaching the image to the same object
    // spares an upload and serves those who already hold the texture.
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

// Also true when the device changed partway through; rows sent to the old device are lost and
// filling starts over at row 0.
bool TextureCache::needsStorage(const Ahead& ahead) {
    return !ahead.filling || ahead.filling->deviceSerial() != render::renderDevice().serial();
}

int TextureCache::fillBand(Ahead& ahead, int rows) {
    const image::Image& pixels = ahead.image.premultiplied;
    if (needsStorage(ahead)) {
        ahead.filling = Texture::createEmpty(pixels.width(), pixels.height());
        ahead.rowsFilled = 0;
        if (!ahead.filling) return 0;
    }
    // Cuts the request to the rows still missing, so `addImage` can ask for the largest int to get
    // the rest. A result of 0 is a failure, upon which callers drop the entry.
    rows = std::min(rows, pixels.height() - ahead.rowsFilled);
    if (!ahead.filling->fillRows(pixels, ahead.rowsFilled, rows)) return 0;
    ahead.rowsFilled += rows;
    return rows;
}

RefPtr<Texture> TextureCache::finishUpload(AheadMap::iterator ahead, bool keepImage) {
    // Holds its own reference, because erasing the entry destroys `ahead` and its `filling`. The
    // iterator is invalid after this call.
    RefPtr<Texture> texture = ahead->second.filling;
    if (keepImage) texture->keepImage(ahead->second.image.straight);
    textures_[ahead->first] = Entry{texture, ahead->second.stamp};
    prefetched_.erase(ahead);
    return texture;
}

// For a picture 100 wide and 50 high and a budget of 7000: making the storage costs 5000, the 2000
// left fill 20 rows, and the call returns. The next call fills the other 30 rows for 3000 and has
// 4000 left, too little for a second such picture, which needs 5000 plus a first row of 100.
size_t TextureCache::uploadPrefetched(size_t maxUploads, size_t maxPixels) {
    size_t pixelsLeft = maxPixels;
    bool filledAny = false;
    // Uploads under way go on first, so that one picture is finished before the next begins.
    for (bool underWay : {true, false}) {
        for (auto it = prefetched_.begin(); it != prefetched_.end() && maxUploads > 0;) {
            Ahead& ahead = it->second;
            if (ahead.taken != underWay) {
                ++it;
                continue;
            }
            if (!ahead.taken) {
                if (ahead.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                    ++it;
                    continue;
                }
                ahead.image = ahead.decoded.get();
                ahead.taken = true;
                // A failed decode uses up one of `maxUploads` as well, as does a failed upload
                // below.
                if (ahead.image.straight.empty()) {
                    LK_LOGE("texture", "no texture for %s", it->first.c_str());
                    it = prefetched_.erase(it);
                    --maxUploads;
                    continue;
                }
                if (ahead.image.premultiplied.empty()) {
                    ahead.image.premultiplied = ahead.image.straight;
                    ahead.image.premultiplied.premultiply();
                }
            }
            const image::Image& pixels = ahead.image.premultiplied;
            const size_t rowPixels = static_cast<size_t>(pixels.width());
            // Making a texture's storage costs about what filling it does
            // (a software driver clears it), all in the call that makes it.
            const size_t storage = needsStorage(ahead) ? rowPixels * static_cast<size_t>(pixels.height()) : 0;
            // The picture may already be marked taken here with no texture yet. It then goes first
            // in the next call, where `filledAny` is false again and lets it through whatever its
            // size.
            if (filledAny && pixelsLeft < storage + rowPixels) return prefetched_.size();
            // Subtracting at most what is left keeps the unsigned budget from wrapping round to a
            // huge value.
            pixelsLeft -= std::min(pixelsLeft, storage);
            // The first band of a call comes whatever the budget, so a budget below one row still ends.
            const size_t rows = std::max<size_t>(1, pixelsLeft / rowPixels);
            const int filled = fillBand(ahead, static_cast<int>(std::min<size_t>(rows, pixels.height())));
            if (filled == 0) {
                LK_LOGE("texture", "no texture for %s", it->first.c_str());
                it = prefetched_.erase(it);
                --maxUploads;
                continue;
            }
            filledAny = true;
            pixelsLeft -= std::min(pixelsLeft, static_cast<size_t>(filled) * rowPixels);
            if (ahead.rowsFilled < pixels.height()) return prefetched_.size();  // the budget is spent
            // Fetched first, since `finishUpload` erases the entry that `it` points to.
            auto next = std::next(it);
            finishUpload(it, false);
            it = next;
            --maxUploads;
        }
    }
    return prefetched_.size();
}

void TextureCache::prefetch(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::string full = fullPath(path);
        // A path already waiting is left alone, even if its file has changed since that decode
        // began.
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
    // With no file there is nothing to wait for: `addImage` will fail without a decode worth
    // waiting for.
    if (stamp == FileStamp{}) return true;
    auto ahead = prefetched_.find(full);
    // `taken` is tested first because a future whose result has been taken may not be waited on.
    if (ahead != prefetched_.end())
        return ahead->second.taken ||
               ahead->second.decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    auto found = textures_.find(full);
    return isCurrent(found) && found->second.stamp == stamp;
}

bool TextureCache::dropIfChanged(const std::string& path) {
    std::string full = fullPath(path);
    auto found = textures_.find(full);
    // A path that was never loaded gives false; a file that has since been removed differs by its
    // all-zero stamp and is dropped.
    if (found == textures_.end() || found->second.stamp == stampOf(full)) return false;
    textures_.erase(found);
    return true;
}

RefPtr<Texture> TextureCache::getTextureForKey(const std::string& path) const {
    auto found = textures_.find(fullPath(path));
    return found == textures_.end() ? nullptr : found->second.texture;
}

void TextureCache::removeUnusedTextures() {
    // Prefetched entries go first, including a half-filled texture, which is not in `textures_`
    // yet.
    prefetched_.clear();
    removeUnusedTexturesKeepingPrefetched();
}

void TextureCache::removeUnusedTexturesKeepingPrefetched() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference, so nobody else holds the texture.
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

// Compares pointers, as the caller has no path. It stops at the match, since erasing makes the
// iterator invalid; other holders keep the texture alive.
void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.texture.get() == texture) {
            textures_.erase(it);
            return;
        }
}

}  // namespace lk::nodes
