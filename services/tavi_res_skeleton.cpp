// TaviRes's skeleton cache: a pool of loaded skeleton data shared by
// animation nodes, and the normalisation of skeleton names.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_json.h"
#include "services/tavi_res.h"

// Loading a name twice adds a second entry; lookups and releases by name then meet the earlier one
// first.
std::vector<TaviRes::preloadedSkeletonData> TaviRes::preloadPool;

namespace {

constexpr const char* kSpineFolder = "spine/";
constexpr const char* kSameAsJson = "samadenganjson";

bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The pool name of a skeleton: folder added, one ending removed.
std::string normalised(const std::string& name) {
    // "hero", "hero.json" and "spine/hero.atlas" all become "spine/hero", so callers may pass any
    // of these forms. Only one ending goes: "hero.atlas.json" gives "spine/hero.atlas".
    return TaviRes::_removeSpExtensionIfExist(TaviRes::_setSpineDirIfNotExist(name));
}

// Releases the first pool entry that `match` accepts and removes it; the others keep their order.
template <typename Match>
void releaseFirst(Match match) {
    auto& pool = TaviRes::preloadPool;
    auto found = std::find_if(pool.begin(), pool.end(), match);
    if (found == pool.end()) return;
    // Released before erase, so the references go in release()'s order rather than in whatever
    // order erase assigns or destroys the members.
    found->release();
    pool.erase(found);
}

}  // namespace

void TaviRes::preloadedSkeletonData::release() {
    // The reverse of the order in which preloadSkeletonData makes them: the data was read through
    // the loader, and the loader was built on a raw pointer to the atlas.
    data = nullptr;
    loader = nullptr;
    atlas = nullptr;
}

std::string TaviRes::_setSpineDirIfNotExist(std::string name) {
    // A name shorter than six characters simply compares unequal, so an empty name gives "spine/".
    if (name.compare(0, 6, kSpineFolder) == 0) return name;
    return kSpineFolder + name;
}

std::string TaviRes::_removeSpExtensionIfExist(std::string name) {
    // The strict size test returns a name that is nothing but ".json" unchanged. "hero.json" has 9
    // characters and keeps the first 4.
    if (name.size() > 5 && endsWith(name, ".json")) return name.substr(0, name.size() - 5);
    if (name.size() > 6 && endsWith(name, ".atlas")) return name.substr(0, name.size() - 6);
    return name;
}

lk::skeleton::SkeletonData* TaviRes::preloadSkeletonData(std::string jsonName, std::string atlasName,
                                                         float scale) {
    std::string entryName = normalised(jsonName);
    std::string jsonPath = respath + entryName + ".json";
    std::string atlasPath = respath + normalised(atlasName) + ".atlas";
    preloadedSkeletonData entry{entryName, nullptr, nullptr, lk::skeleton::TextureAtlas::load(atlasPath)};
    if (!entry.atlas) return nullptr;
    entry.loader = lk::makeRef<lk::skeleton::AtlasAttachmentLoader>(entry.atlas.get());
    {
        lk::skeleton::SkeletonJson reader(entry.loader.get());
        reader.setScale(scale);
        entry.data = reader.readSkeletonDataFile(jsonPath);
    }
    if (!entry.data) {
        entry.release();
        return nullptr;
    }
    preloadPool.push_back(entry);
    return entry.data.get();
}

lk::skeleton::SkeletonData* TaviRes::preloadSkeletonData(std::string name, float scale) {
    return preloadSkeletonData(name, name, scale);
}

lk::skeleton::SkeletonData* TaviRes::getPreloadedSkeletonDataByName(std::string name) {
    std::string wanted = normalised(name);
    for (const auto& entry : preloadPool)
        if (entry.name == wanted) return entry.data.get();
    return nullptr;
}

// Either returns pooled data and leaves both paths untouched, or returns null with both paths
// filled in, so callers may use the paths only after null.
lk::skeleton::SkeletonData* TaviRes::skeletonSource(const std::string& name, std::string atlasName,
                                                    std::string* jsonPath, std::string* atlasPath) {
    // Affects only the path built below; a pooled skeleton is found by its own name and keeps the
    // atlas it was loaded with.
    if (atlasName == kSameAsJson) atlasName = name;
    if (auto* data = getPreloadedSkeletonDataByName(name)) return data;
    *jsonPath = respath + normalised(name) + ".json";
    *atlasPath = respath + normalised(atlasName) + ".atlas";
    return nullptr;
}

lk::RefPtr<lk::skeleton::SkeletonAnimation> TaviRes::createSkeletonByDataName(std::string name, float scale,
                                                                              std::string atlasName) {
    std::string jsonPath, atlasPath;
    // Pooled data keeps the scale it was preloaded with: after a preload at 0.5, asking for 1.0
    // here still uses the 0.5 data. The scale argument counts only when loading from files.
    if (auto* data = skeletonSource(name, atlasName, &jsonPath, &atlasPath))
        return lk::skeleton::SkeletonAnimation::createWithData(data);
    auto node = lk::skeleton::SkeletonAnimation::createWithFiles(jsonPath, atlasPath, scale);
    LK_LOGI("TaviRes", "Info : TaviRes::createSkeletonByDataName : %s created without preload",
            (respath + normalised(name)).c_str());
    return node;
}

void TaviRes::initSkeletonByDataName(lk::skeleton::SkeletonAnimation* node, std::string name, float scale,
                                     std::string atlasName) {
    std::string jsonPath, atlasPath;
    // The same choice as in createSkeletonByDataName, applied to a node the caller already has.
    if (auto* data = skeletonSource(name, atlasName, &jsonPath, &atlasPath))
        node->initWithData(data);
    else
        node->initWithFiles(jsonPath, atlasPath, scale);
}

void TaviRes::unloadSkeletonData(lk::skeleton::SkeletonData* data) {
    // Matches by address, so when one name was loaded twice this picks out the exact entry.
    releaseFirst([data](const preloadedSkeletonData& entry) { return entry.data.get() == data; });
}

void TaviRes::unloadSkeletonDataByName(std::string name) {
    std::string wanted = _setSpineDirIfNotExist(name);
    releaseFirst([&wanted](const preloadedSkeletonData& entry) { return entry.name == wanted; });
}

void TaviRes::unloadAllSkeletonData() {
    // Each entry is released explicitly first, to keep the order data, loader, atlas that clear()
    // alone would not promise.
    for (auto& entry : preloadPool) entry.release();
    preloadPool.clear();
}
