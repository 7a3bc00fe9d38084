/*
 * Reads sheets into named frames and keeps two maps in step: `frames_` finds a frame by name,
 * `framesOfSheet_` remembers which names each sheet brought. Loading from a file finds the sheet
 * and its texture page, then hands the text to `addSpriteFramesWithText`, which checks every entry
 * before it touches either map. A sheet counts as loaded once its key is in `framesOfSheet_`, and
 * that key is the path as the caller spelled it, not the resolved one, so the same spelling is
 * needed to ask for it or remove it.
 */
#include "engine/nodes/sprite_frame_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/image/image_decoder.h"
#include "engine/nodes/texture_cache.h"
#include "engine/storage/file_utils.h"

namespace lk::nodes {
namespace {

const char* kTag = "sheet";
// A sheet's description lists a few hundred frames at most.
constexpr size_t kMaxSheetBytes = size_t{4} << 20;

// Numbers of a "{{x,y},{w,h}}" or "{w,h}" text, in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
            char* end = nullptr;
            float value = std::strtof(p, &end);
            if (end == p) return {};
            numbers.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

// The value node that follows <key>name</key> in a <dict>.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        if (std::string(key.text().get()) == name) return key.next_sibling();
    return {};
}

// Keeps the trailing slash, so a file name can be appended directly: "ui/a.plist" gives "ui/", and
// "a.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
    if (isSpriteFramesWithFileLoaded(plistPath)) return true;
    std::string full = TextureCache::shared().fullPath(plistPath);
    std::vector<uint8_t> bytes;
    std::string error;
    if (!storage::FileUtils::instance().readFile(full, bytes, &error, kMaxSheetBytes)) {
        LK_LOGE(kTag, "cannot open sheet %s", error.c_str());
        return false;
    }
    const std::string text(bytes.begin(), bytes.end());
    std::string pagePath = texturePath;
    // Without a page from the caller the text is parsed once just for the page's name, and again
    // when the frames are added. The name is taken relative to the sheet's unresolved path, since
    // `addImage` does its own path search.
    if (pagePath.empty()) {
        pugi::xml_document document;
        if (document.load_string(text.c_str())) {
            pugi::xml_node metadata = valueOf(document.child("plist").child("dict"), "metadata");
            pagePath = folderOf(plistPath) + valueOf(metadata, "textureFileName").text().get();
        }
    }
    RefPtr<Texture> texture = TextureCache::shared().addImage(pagePath);
    if (!texture) {
        LK_LOGE(kTag, "sheet %s has no texture page %s", plistPath.c_str(), pagePath.c_str());
        return false;
    }
    return addSpriteFramesWithText(plistPath, text, texture);
}

bool SpriteFrameCache::addSpriteFramesWithText(const std::string& key, const std::string& plistText,
                                               RefPtr<Texture> texture) {
    if (isSpriteFramesWithFileLoaded(key)) return true;
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_string(plistText.c_str());
    // Looked up before the parse result is tested; after a failed parse this is at worst a node
    // that the test below turns down.
    pugi::xml_node frames = valueOf(document.child("plist").child("dict"), "frames");
    if (!parsed || std::string(frames.name()) != "dict" || !texture) {
        LK_LOGE(kTag, "malformed sheet %s: %s", key.c_str(),
                parsed ? "no frames dict" : parsed.description());
        return false;
    }
    // Frames gather here first, so a bad entry halfway through leaves the cache as it was.
    std::vector<std::pair<std::string, RefPtr<SpriteFrame>>> added;
    for (pugi::xml_node name = frames.child("key"); name; name = name.next_sibling("key")) {
        pugi::xml_node entry = name.next_sibling();
        std::vector<float> rect = numbersIn(valueOf(entry, "frame").text().get());
        // The rectangle must lie wholly on the page: on a page 256 wide, x = 200 with width 60
        // ends at 260 and fails. The finite test matters because `strtof` can return infinity, for
        // example for "1e999".
        if (std::string(entry.name()) != "dict" || rect.size() != 4 ||
            !std::all_of(rect.begin(), rect.end(), [](float v) { return std::isfinite(v); }) ||
            rect[2] <= 0 || rect[3] <= 0 || rect[0] < 0 || rect[1] < 0 ||
            rect[0] + rect[2] > texture->pixelsWide() || rect[1] + rect[3] > texture->pixelsHigh()) {
            LK_LOGE(kTag, "malformed sheet %s: bad frame %s", key.c_str(), name.text().get());
            return false;
        }
        if (std::string(valueOf(entry, "rotated").name()) == "true")
            LK_LOGW(kTag, "sheet %s: frame %s is rotated; drawn unrotated", key.c_str(), name.text().get());
        RefPtr<SpriteFrame> frame = SpriteFrame::create(texture, Rect(rect[0], rect[1], rect[2], rect[3]));
        // Optional: without two positive numbers the frame keeps the size that
        // `SpriteFrame::create` gave it.
        std::vector<float> source = numbersIn(valueOf(entry, "sourceSize").text().get());
        if (source.size() == 2 && std::isfinite(source[0]) && std::isfinite(source[1]) && source[0] > 0 &&
            source[1] > 0)
            frame->setOriginalSize(Size(source[0], source[1]));
        added.emplace_back(name.text().get(), frame);
    }
    // Creates the group even for a sheet with no frames, so that it too counts as loaded.
    std::vector<std::string>& names = framesOfSheet_[key];
    for (auto& entry : added) {
        // A name already present is replaced, so the last sheet or entry to bring it wins.
        frames_[entry.first] = entry.second;
        names.push_back(entry.first);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistPath) const {
    return framesOfSheet_.count(plistPath) != 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    auto found = framesOfSheet_.find(plistPath);
    if (found == framesOfSheet_.end()) return;
    // The group's list of names is walked here, so the group itself can be erased only afterwards.
    // Frames that others hold by `RefPtr` live on.
    for (const std::string& name : found->second) frames_.erase(name);
    framesOfSheet_.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    framesOfSheet_.clear();
}

// The pointer carries no reference of its own: a caller that keeps it past a removal or
// replacement needs its own `RefPtr`.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

// Puts the frame in no sheet's group; a null frame is ignored and leaves an existing one in place.
void SpriteFrameCache::addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name) {
    if (frame) frames_[name] = std::move(frame);
}

}  // namespace lk::nodes
