// Turns asset names into nodes: the resource root in front of every file
// path, the choice between a frame of a loaded sheet and a file, the
// per-screen sheets, image buttons with their grey, shrunk pressed look, and
// the report of missing files ("HILANG %s" and the stored flag
// "assetLoaded"). Static members only; it hands new nodes to the caller,
// who owns them through the scene graph. Main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/rect.h"
#include "engine/base/ref.h"
#include "engine/base/vec2.h"
#include "engine/nodes/label.h"
#include "engine/skeleton/atlas_attachment_loader.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/texture_atlas.h"

namespace lk::scene {
class Node;
}  // namespace lk::scene
namespace lk::nodes {
class Sprite;
class SpriteFrame;
class MenuItemImage;
class ParticleSystem;
class Sprite3D;
class Mesh;
}  // namespace lk::nodes
namespace lk::skeleton {
class SkeletonAnimation;
}  // namespace lk::skeleton

class TaviRes {
public:
    using ButtonCallback = std::function<void(lk::scene::Node* sender)>;

    // Put in front of every resolved path; empty: the engine's search paths.
    static std::string respath;
    // 1: names without asFile are sheet frames; 0: files under "gfx/"; other: nothing.
    static int mode;
    static bool USING_DOUBLE_RESOURCES;

    static std::string getResourcesPath();
    // The folder part of `path` (before its last "/" or "\"), or `path` itself.
    static std::string basename(std::string path);

    static lk::RefPtr<lk::nodes::Sprite> createSprite(std::string name, bool asFile);
    static void initSprite(lk::nodes::Sprite* sprite, std::string name, bool asFile);

    // Root + device folder + "tpack/" + name: a sheet's files without their ending.
    static std::string getTexturePackPath(const std::string& name);
    // Loads the sheet and, in English (GlobalVar::language 1), lays the
    // frames of its translated sheet "en/tpack/<name>" over it where one
    // exists; in Indonesian (0) names resolve exactly as they always did.
    static void loadTexturePack(std::string name);
    static void unloadTexturePack(std::string name);
    // `path` (below the resource root) or, in English, its translation
    // under "en/" when the resources hold one.
    static std::string localizedFile(const std::string& path);

    static lk::RefPtr<lk::nodes::MenuItemImage> createButton(std::string normalName, std::string disabledName,
                                                             ButtonCallback callback, int positionCode,
                                                             int asFile, bool invertStates);
    static lk::RefPtr<lk::nodes::MenuItemImage> createButton(std::string name, ButtonCallback callback,
                                                             int positionCode, int asFile);
    static lk::RefPtr<lk::nodes::MenuItemImage> createButton(std::string name, int positionCode, int asFile);
    static lk::RefPtr<lk::nodes::MenuItemImage> createButton(std::string normalName, std::string pressedName,
                                                             std::string disabledName,
                                                             ButtonCallback callback, int positionCode,
                                                             int asFile);
    static void initButton(lk::nodes::MenuItemImage* button, std::string name, ButtonCallback callback,
                           int positionCode, int asFile);
    static void initButton(lk::nodes::MenuItemImage* button, std::string normalName, std::string disabledName,
                           ButtonCallback callback, int positionCode, int asFile, bool invertStates);
    // Lower-left offset of the pressed image inside the button's box.
    static lk::Vec2 getButtonPosition(lk::nodes::Sprite* sprite, int positionCode);

    static lk::RefPtr<lk::nodes::SpriteFrame> getSpriteFrameWithAdditionalRect(std::string name,
                                                                               lk::Rect rect);
    static void setParticleTexture(lk::nodes::ParticleSystem* particles, std::string name, bool asFile);

    // Labels; font paths take the resource root in front.
    struct FontConfig {
        std::string fontFilePath;
        float fontSize = 24;
    };
    static lk::RefPtr<lk::nodes::Label> createLabelTTF(std::string text, std::string fontFile, float fontSize,
                                                       lk::Size dimensions, lk::nodes::TextHAlignment hAlign,
                                                       lk::nodes::TextVAlignment vAlign);
    static lk::RefPtr<lk::nodes::Label> createLabelTTF(FontConfig fontConfig, std::string text,
                                                       lk::nodes::TextHAlignment hAlign, int maxLineWidth);
    static lk::RefPtr<lk::nodes::Label> createLabelSystemFont(std::string text, std::string fontName,
                                                              float fontSize, lk::Size dimensions,
                                                              lk::nodes::TextHAlignment hAlign,
                                                              lk::nodes::TextVAlignment vAlign);

    // Models (no screen uses them; drawn flat).
    static lk::RefPtr<lk::nodes::Sprite3D> createSprite3D(std::string name, bool asFile);
    static void initSprite3D(lk::nodes::Sprite3D* model, std::string name, bool asFile);
    static void setSprite3DTexture(lk::nodes::Sprite3D* model, std::string name);
    static void setMeshTexture(lk::nodes::Mesh* mesh, std::string name);

private:
    // "sd_res/" or "hd_res/" when device-class folders are on, else empty.
    static std::string deviceFolder();
    // The last path component of "gfx/" + name.
    static std::string frameName(const std::string& name);
    // The file path for a sprite name in the current mode; false: nothing to make.
    static bool filePath(const std::string& name, bool asFile, std::string* path);
    static void reportIfMissing(const std::string& path);
    // The three state images of a factory button, with the pressed look applied.
    struct ButtonImages;
    static ButtonImages makeButtonImages(const std::string& normalName, const std::string& disabledName,
                                         int positionCode, bool asFile, bool invertStates, bool greyDisabled);
    static void applyPressedLook(lk::nodes::Sprite* sprite, int positionCode);

    // --- first-run unpacking ---
    // unzipResources() restores the disguised archive "internal/data/tavi.app"
    // as writable directory + "dat.zip" and extracts it there on a worker
    // thread, so its top-level "Resources/" becomes the resource root.
    // The password is the settings file's password piece followed by the text
    // of "internal/data/log_xs.bdc". The progress values are written by the
    // worker only and read on the main thread. Only entries under
    // "Resources/" are written, and only inside it: any other name (the
    // store, a work file, the archive itself, a way out of the folder) is
    // refused and fails the extraction, as does an archive of more entries
    // or more bytes than kMaxUnpackEntries and kMaxUnpackBytes.
public:
    // True only after unzipFile has extracted every entry.
    static std::atomic<bool> unzDone;
    static std::atomic<int> unzTotal;
    // One-based number of the entry being extracted.
    static std::atomic<int> unzProcessed;

    // Main thread. Refused with a log line while an earlier worker still runs.
    static void unzipResources();
    // Extracts every entry into the folder that holds `zipPath`; true on
    // complete success. Any thread, one extraction at a time.
    static bool unzipFile(std::string zipPath, bool deleteAfter, std::string password);
    // "(done)" once the last entry started, else "(processed/total)".
    static std::string getUnzipProgress();
    static bool getUnzIsDone();
    // True from unzipResources() starting a worker until that worker ends.
    static bool isUnzipRunning();
    // Asks a running worker to stop after its current chunk and waits for
    // it; the application calls it before the static services go.
    static void stopUnpacking();
    // Limits fixed by the build (LUKIRA_UNPACK_MAX_ENTRIES, LUKIRA_UNPACK_MAX_BYTES).
    static const int kMaxUnpackEntries;
    static const uint64_t kMaxUnpackBytes;

    // Erases the marker (six characters from the settings file that disguise
    // the archive) at its first position below 20000, or else the first six bytes.
    static void _removeArchiveMarker(std::vector<uint8_t>& bytes, const std::string& marker);

private:
    static std::atomic<bool> unzRunning;

    // --- skeleton cache ---
    // A pool of loaded skeletons that animation nodes share instead of
    // reading the files again. A skeleton lives under "spine/" of the resource
    // root as name + ".json" with name + ".atlas"; callers may give the name
    // with or without the folder and the ending. Names in the pool are not
    // unique: lookups find the first entry. Main thread.
public:
    struct preloadedSkeletonData {
        std::string name;  // "spine/" + the skeleton's name without ending
        lk::RefPtr<lk::skeleton::SkeletonData> data;
        lk::RefPtr<lk::skeleton::AtlasAttachmentLoader> loader;
        lk::RefPtr<lk::skeleton::TextureAtlas> atlas;
        // Lets go of the data, then the loader, then the atlas.
        void release();
    };
    static std::vector<preloadedSkeletonData> preloadPool;

    // Reads the skeleton into the pool and returns its data; nullptr (and no
    // entry) when its files cannot be read, as the runtime's log line says.
    static lk::skeleton::SkeletonData* preloadSkeletonData(std::string jsonName, std::string atlasName,
                                                           float scale);
    static lk::skeleton::SkeletonData* preloadSkeletonData(std::string name, float scale);
    static lk::skeleton::SkeletonData* getPreloadedSkeletonDataByName(std::string name);
    // From the pooled data when present (the node then shares it), else from
    // the files at `scale`. atlasName "samadenganjson": the same as `name`.
    static lk::RefPtr<lk::skeleton::SkeletonAnimation> createSkeletonByDataName(
        std::string name, float scale = 1.0f, std::string atlasName = "samadenganjson");
    static void initSkeletonByDataName(lk::skeleton::SkeletonAnimation* node, std::string name,
                                       float scale = 1.0f, std::string atlasName = "samadenganjson");
    static void unloadSkeletonData(lk::skeleton::SkeletonData* data);
    // `name` with or without "spine/", but without an ending.
    static void unloadSkeletonDataByName(std::string name);
    static void unloadAllSkeletonData();

    static std::string _setSpineDirIfNotExist(std::string name);
    static std::string _removeSpExtensionIfExist(std::string name);

private:
    // Shared data for `name`, or else the two file paths (root included) in `jsonPath` and `atlasPath`.
    static lk::skeleton::SkeletonData* skeletonSource(const std::string& name, std::string atlasName,
                                                      std::string* jsonPath, std::string* atlasPath);
};
