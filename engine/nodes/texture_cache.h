// The texture cache: one texture per image path, decoded once. Paths go
// through the file search (the resolver the host installs) before reading.
// A missing, undecodable or over-budget file logs and gives null; the
// budget policy says how large a picture each path may be (default: what
// shipped pictures may be). `prefetch` decodes
// files on worker threads ahead of their `addImage`, which then only waits
// for the decode and uploads; the cache itself is main thread only.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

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
    // Starts decoding each of `paths` not loaded yet on a worker thread of
    // its own; the next `addImage` of such a path takes the decoded image
    // (waiting for it) instead of reading the file. Decodes that no
    // `addImage` took are dropped by removeUnusedTextures/removeAllTextures.
    void prefetch(const std::vector<std::string>& paths);
    size_t prefetchedCount() const { return prefetched_.size(); }
    // Already loaded texture or null.
    RefPtr<Texture> getTextureForKey(const std::string& path) const;
    // Drops textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    void removeTexture(Texture* texture);
    size_t size() const { return textures_.size(); }

private:
    PathResolver resolver_;
    BudgetPolicy budgetPolicy_;
    std::map<std::string, RefPtr<Texture>> textures_;
    std::map<std::string, std::future<image::Image>> prefetched_;
};

}  // namespace lk::nodes
