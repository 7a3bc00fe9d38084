// The texture cache: one texture per image path, decoded once. Paths go
// through the file search (the resolver the host installs) before reading.
// A missing, undecodable or over-budget file logs and gives null; the
// budget policy says how large a picture each path may be (default: what
// shipped pictures may be). `prefetch` decodes
// files on the cache's decode pool (engine/image/decode_pool.h: a few
// worker threads it owns for the process, joined when the cache goes)
// ahead of their `addImage`, which then only waits for the decode and
// uploads. The cache remembers the number, size and time of the file each texture
// came from, so a file rewritten since can be told apart (dropIfChanged)
// without reading it. The cache itself is main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/image/decode_pool.h"
#include "engine/image/image.h"
#include "engine/image/image_decoder.h"
#include "engine/nodes/texture.h"

namespace lk::nodes {

class TextureCache {
public:
    using PathResolver = std::function<std::string(const std::string&)>;

    static TextureCache& shared();
    // Turns a search path into a readable file path (default: unchanged).
    void setPathResolver(PathResolver resolver) { resolver_ = std::move(resolver); }
    std::string fullPath(const std::string& path) const { return resolver_ ? resolver_(path) : path; }
    // The largest picture a file may hold, by its full path.
    using BudgetPolicy = std::function<image::Budget(const std::string& fullPath)>;
    void setBudgetPolicy(BudgetPolicy policy) { budgetPolicy_ = std::move(policy); }
    image::Budget budgetFor(const std::string& fullPath) const {
        return budgetPolicy_ ? budgetPolicy_(fullPath) : image::kAssetBudget;
    }

    // The texture of `path`, loading it on first use. With `keepImage` the
    // decoded image stays on the texture for hit tests.
    RefPtr<Texture> addImage(const std::string& path, bool keepImage = false);
    // Starts decoding each of `paths` not loaded yet, or loaded from a file
    // that has changed since, on the decode pool; the next `addImage` of
    // such a path takes the decoded image (waiting for it) instead of
    // reading the file (or, when uploadPrefetched has begun filling its
    // texture, fills the rest at once). Decodes that no `addImage` took,
    // uploads under way included, are dropped by
    // removeUnusedTextures/removeAllTextures (without waiting for them).
    void prefetch(const std::vector<std::string>& paths);
    size_t prefetchedCount() const { return prefetched_.size(); }
    // Whether addImage(path) would neither read nor decode on this thread:
    // its texture is loaded from the file as it is, its prefetched decode
    // has finished (its upload perhaps under way), or there is no readable
    // file to wait for.
    bool isReady(const std::string& path) const;
    // Uploads prefetched decodes that have finished, never waiting for
    // one, so that a screen's pictures can come in over a few frames: at
    // most `maxUploads` pictures a call and at most `maxPixels` pixels,
    // counting a picture's pixels once for making its texture's storage and
    // once more as its rows are filled, in bands of whole rows. A picture
    // larger than what is left of the budget is filled as far as it goes
    // and goes on where it stopped at the next call (uploads under way go
    // on before new ones begin); one whose storage and first row do not fit
    // waits for the next call. A picture joins the cache only once its last
    // row is in, so nothing draws it half filled. Each call fills at least
    // one band of rows when a decode is ready, so any budget ends. A decode that failed is dropped
    // with its log line. Returns how many prefetched paths are left,
    // uploads under way among them.
    size_t uploadPrefetched(size_t maxUploads, size_t maxPixels = SIZE_MAX);
    // Forgets the texture of `path` when its file has been rewritten (or
    // removed) since it was read, so the next addImage reads it anew; a
    // decode prefetched from the new file stays. True when one was dropped.
    bool dropIfChanged(const std::string& path);
    // Already loaded texture or null.
    RefPtr<Texture> getTextureForKey(const std::string& path) const;
    // Drops textures that nothing but the cache holds.
    void removeUnusedTextures();
    // The same, keeping the decodes prefetched for a screen on its way.
    void removeUnusedTexturesKeepingPrefetched();
    void removeAllTextures();
    void removeTexture(Texture* texture);
    size_t size() const { return textures_.size(); }

private:
    // What identifies one version of a file without reading it.
    // All zero when the file cannot be read.
    struct FileStamp {
        uint64_t fileNumber = 0;
        int64_t modifiedNs = 0;
        uint64_t size = 0;
        bool operator==(const FileStamp& other) const {
            return fileNumber == other.fileNumber && modifiedNs == other.modifiedNs && size == other.size;
        }
    };
    struct Entry {
        RefPtr<Texture> texture;
        FileStamp stamp;
    };
    struct Ahead {
        std::future<image::DecodedImage> decoded;
        FileStamp stamp;
        // Once uploadPrefetched has taken the decode: the images, and the
        // texture being filled with its rows filled so far.
        bool taken = false;
        image::DecodedImage image;
        RefPtr<Texture> filling;
        int rowsFilled = 0;
    };
    using AheadMap = std::map<std::string, Ahead>;
    static FileStamp stampOf(const std::string& fullPath);
    // The texture of a decoded image (not empty), kept under `full` with its stamp.
    RefPtr<Texture> upload(const std::string& full, image::DecodedImage decoded, const FileStamp& stamp,
                           bool keepImage);
    bool isCurrent(const std::map<std::string, Entry>::const_iterator& entry) const;
    // Whether a taken decode has no texture yet on the current device.
    static bool needsStorage(const Ahead& ahead);
    // Fills up to `rows` more rows of a taken decode's texture, making it
    // first (again, should its device have changed). Returns the rows
    // filled: none when the device failed.
    int fillBand(Ahead& ahead, int rows);
    // Moves a fully filled upload into the cache and forgets it as prefetched.
    RefPtr<Texture> finishUpload(AheadMap::iterator ahead, bool keepImage);

    PathResolver resolver_;
    BudgetPolicy budgetPolicy_;
    std::map<std::string, Entry> textures_;
    AheadMap prefetched_;
    // Last, so that it is destroyed first: its workers are joined before
    // the maps their results would have gone to.
    image::DecodePool decoder_;
};

}  // namespace lk::nodes
