/*
 * Turns picture names into sprites, buttons, sprite frames and particle textures. The static mode
 * decides where a picture comes from: 1 takes frames from loaded sprite sheets, 0 takes single
 * files, and a caller can ask for a file in either mode. File paths are put together from respath,
 * the device folder and, where a translated picture exists, the language folder. Only
 * getResourcesPath fills respath from the stored data while the other methods read it as it is, so
 * it has to be set before they run. In mode 1, loadTexturePack must also have loaded the sheet
 * before its frames are asked for by name.
 */
#include "services/tavi_res.h"

#include "engine/base/log.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame_cache.h"
#include "engine/nodes/texture_cache.h"
#include "engine/storage/file_utils.h"
#include "services/global_var.h"
#include "services/tavi_user_data.h"

// Put in front of folder names without a separator, so a value that is not empty must end in a
// slash.
std::string TaviRes::respath;
int TaviRes::mode = 1;
bool TaviRes::USING_DOUBLE_RESOURCES = false;

namespace {
constexpr const char* kDefaultFolder = "gfx/";
constexpr const char* kSheetFolder = "tpack/";

// The folder of the English pictures; the Indonesian ones have none.
constexpr const char* kEnglishFolder = "en/";

// The folder of translated pictures of GlobalVar::language, or none.
std::string languageFolder() { return GlobalVar::language == 1 ? kEnglishFolder : std::string(); }
}  // namespace

// Four characters or fewer count as not set, and the stored value is read again on each call until
// a longer one arrives. After that, a change in the store goes unnoticed.
std::string TaviRes::getResourcesPath() {
    if (respath.size() <= 4) respath = TaviUserData::LoadStringData("resourcespath", "");
    return respath;
}

// Returns the folder part, not the file name: "a/b/c.png" gives "a/b". A path without a separator
// comes back whole.
std::string TaviRes::basename(std::string path) {
    size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(0, separator);
}

// Empty unless double resources are in use, in which case capability code 1 selects the sd folder
// and every other code the hd one.
std::string TaviRes::deviceFolder() {
    if (!USING_DOUBLE_RESOURCES) return std::string();
    return GlobalVar::jniGetDeviceCapabilityCode() == 1 ? "sd_res/" : "hd_res/";
}

// Sheet frames go by bare file name: "menu/play.png" becomes "play.png". Two pictures with the
// same file name in different folders therefore share one frame name.
std::string TaviRes::frameName(const std::string& name) {
    std::string prefixed = kDefaultFolder + name;
    return prefixed.substr(prefixed.find_last_of('/') + 1);
}

// With asFile the name is used without the "gfx/" folder. Example in mode 0 with respath "res/",
// hd and English: "menu/play.png" gives "res/hd_res/en/gfx/menu/play.png" if that file exists, and
// the same path without "en/" if not. False means a sheet frame is wanted or the mode is unknown,
// and `path` is left alone.
bool TaviRes::filePath(const std::string& name, bool asFile, std::string* path) {
    std::string full = name;
    if (!asFile) {
        if (mode != 0) return false;
        full = kDefaultFolder + full;
    }
    *path = respath + deviceFolder() + localizedFile(full);
    return true;
}

// The file check needs the complete path, but the result stays relative, because filePath adds
// respath and the device folder itself.
std::string TaviRes::localizedFile(const std::string& path) {
    std::string folder = languageFolder();
    if (folder.empty()) return path;
    std::string translated = folder + path;
    return lk::storage::FileUtils::instance().exists(respath + deviceFolder() + translated) ? translated
                                                                                            : path;
}

// The stored flag is only lowered here; a later file that is found does not raise it again.
void TaviRes::reportIfMissing(const std::string& path) {
    if (lk::storage::FileUtils::instance().exists(path)) return;
    LK_LOGE("TaviRes", "HILANG %s", path.c_str());
    TaviUserData::SaveBoolData("assetLoaded", false);
}

// Null comes back for a mode other than 0 and 1 without asFile, so callers have to allow for it.
lk::RefPtr<lk::nodes::Sprite> TaviRes::createSprite(std::string name, bool asFile) {
    if (mode == 1 && !asFile) return lk::nodes::Sprite::createWithSpriteFrameName(frameName(name));
    std::string path;
    if (!filePath(name, asFile, &path)) return nullptr;
    reportIfMissing(path);
    auto sprite = lk::nodes::Sprite::create(path);
    // A missing file still gives a node, empty, so the screen goes on.
    return sprite ? sprite : lk::nodes::Sprite::create();
}

// Unlike createSprite, this does not report a missing file, and it leaves the sprite as it was
// when the name gives no path.
void TaviRes::initSprite(lk::nodes::Sprite* sprite, std::string name, bool asFile) {
    if (mode == 1 && !asFile) {
        sprite->initWithSpriteFrameName(frameName(name));
        return;
    }
    std::string path;
    if (filePath(name, asFile, &path)) sprite->initWithFile(path);
}

// The path has no extension; callers add ".plist" for the frame list and ".png" for the picture.
std::string TaviRes::getTexturePackPath(const std::string& name) {
    return respath + deviceFolder() + kSheetFolder + name;
}

void TaviRes::loadTexturePack(std::string name) {
    if (mode != 1) return;
    std::string path = getTexturePackPath(name);
    if (!lk::storage::FileUtils::instance().exists(path + ".plist")) {
        LK_LOGE("TaviRes", "HILANG %s", path.c_str());
        TaviUserData::SaveBoolData("assetLoaded", false);
    }
    auto& frames = lk::nodes::SpriteFrameCache::shared();
    // The check keeps a sheet from being read again when several screens ask for it.
    if (!frames.isSpriteFramesWithFileLoaded(path + ".plist"))
        frames.addSpriteFramesWithFile(path + ".plist", path + ".png");
    std::string folder = languageFolder();
    if (folder.empty()) return;
    // Loaded second, so its frames replace the untranslated ones of the same name.
    std::string translated = respath + deviceFolder() + folder + kSheetFolder + name;
    // A translated sheet is optional, so its absence is not logged and the untranslated frames
    // stay in use.
    if (lk::storage::FileUtils::instance().exists(translated + ".plist") &&
        !frames.isSpriteFramesWithFileLoaded(translated + ".plist"))
        frames.addSpriteFramesWithFile(translated + ".plist", translated + ".png");
}

// Sheets are found again by their path, so respath and the device folder must be the same as when
// they were loaded.
void TaviRes::unloadTexturePack(std::string name) {
    if (mode != 1) return;
    std::string path = getTexturePackPath(name);
    auto& frames = lk::nodes::SpriteFrameCache::shared();
    if (frames.isSpriteFramesWithFileLoaded(path + ".plist"))
        frames.removeSpriteFramesFromFile(path + ".plist");
    // Whatever the language is now: it may have changed since the sheet was loaded.
    std::string translated = respath + deviceFolder() + kEnglishFolder + kSheetFolder + name;
    if (frames.isSpriteFramesWithFileLoaded(translated + ".plist"))
        frames.removeSpriteFramesFromFile(translated + ".plist");
}

// Gives the offset for a sprite shrunk to 0.9 with its anchor at (0, 0), so that it shrinks
// towards a chosen point. A 200 x 100 sprite loses 20 and 10: code 0 returns (10, 5) and stays
// centred, while code 2 returns (20, 10) and keeps the corner with the largest x and y in place.
// Code 6 keeps the origin corner fixed.
lk::Vec2 TaviRes::getButtonPosition(lk::nodes::Sprite* sprite, int positionCode) {
    lk::Size size = sprite->getContentSize();
    float w = size.width, h = size.height;
    // Must equal the scale set in applyPressedLook, or the pressed picture drifts off its fixed
    // point.
    const float pressedScale = 0.9f;
    float fullX = w - w * pressedScale, fullY = h - h * pressedScale;
    float halfX = fullX * 0.5f, halfY = fullY * 0.5f;
    switch (positionCode) {
        case 0:
            return {halfX, halfY};
        case 1:
            return {halfX, fullY};
        case 2:
            return {fullX, fullY};
        case 3:
            return {fullX, halfY};
        case 4:
            return {fullX, 0};
        case 5:
            return {halfX, 0};
        case 6:
            return {0, 0};
        case 7:
            return {0, halfY};
        default:
            return {0, fullY};
    }
}

// Holds the references that keep the three sprites alive until a menu item has received their raw
// pointers. The field order matters, as makeButtonImages fills them by position.
struct TaviRes::ButtonImages {
    lk::RefPtr<lk::nodes::Sprite> normal;
    lk::RefPtr<lk::nodes::Sprite> pressed;
    lk::RefPtr<lk::nodes::Sprite> disabled;
};

// Accepts null because createSprite may return it. The offset from getButtonPosition is right only
// together with the anchor at (0, 0).
void TaviRes::applyPressedLook(lk::nodes::Sprite* sprite, int positionCode) {
    if (!sprite) return;
    sprite->setColor(lk::Color3B::gray());
    sprite->setScale(0.9f);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(getButtonPosition(sprite, positionCode));
}

TaviRes::ButtonImages TaviRes::makeButtonImages(const std::string& normalName,
                                                const std::string& disabledName, int positionCode,
                                                bool asFile, bool invertStates, bool greyDisabled) {
    // The normal picture is created twice because each state needs its own node: one is shrunk and
    // tinted, the other is not.
    ButtonImages images{createSprite(normalName, asFile), createSprite(normalName, asFile),
                        createSprite(disabledName, asFile)};
    // Inverted buttons rest in the small grey look and grow to full size when pressed. Their
    // disabled picture is not tinted, even with greyDisabled set.
    if (invertStates) {
        applyPressedLook(images.normal.get(), positionCode);
    } else {
        applyPressedLook(images.pressed.get(), positionCode);
        if (greyDisabled && images.disabled) images.disabled->setColor(lk::Color3B::gray());
    }
    return images;
}

lk::RefPtr<lk::nodes::MenuItemImage> TaviRes::createButton(std::string normalName, std::string disabledName,
                                                           ButtonCallback callback, int positionCode,
                                                           int asFile, bool invertStates) {
    ButtonImages images =
        makeButtonImages(normalName, disabledName, positionCode, asFile != 0, invertStates, true);
    return lk::nodes::MenuItemImage::create(images.normal.get(), images.pressed.get(), images.disabled.get(),
                                            std::move(callback));
}

// One picture serves all three states; the call below also greys the disabled one.
lk::RefPtr<lk::nodes::MenuItemImage> TaviRes::createButton(std::string name, ButtonCallback callback,
                                                           int positionCode, int asFile) {
    return createButton(name, name, std::move(callback), positionCode, asFile, false);
}

lk::RefPtr<lk::nodes::MenuItemImage> TaviRes::createButton(std::string name, int positionCode, int asFile) {
    // An empty callback instead of none, so the button has something to call when tapped.
    return createButton(
        name, [](lk::scene::Node*) {}, positionCode, asFile);
}

// The three pictures are used as drawn: nothing is shrunk or tinted, which is why the position
// code has no effect.
lk::RefPtr<lk::nodes::MenuItemImage> TaviRes::createButton(std::string normalName, std::string pressedName,
                                                           std::string disabledName, ButtonCallback callback,
                                                           int /*positionCode*/, int asFile) {
    auto normal = createSprite(normalName, asFile != 0);
    auto pressed = createSprite(pressedName, asFile != 0);
    auto disabled = createSprite(disabledName, asFile != 0);
    return lk::nodes::MenuItemImage::create(normal.get(), pressed.get(), disabled.get(), std::move(callback));
}

// Passes greyDisabled as false, so the disabled state looks like the normal one, unlike a button
// made by createButton from a single name.
void TaviRes::initButton(lk::nodes::MenuItemImage* button, std::string name, ButtonCallback callback,
                         int positionCode, int asFile) {
    ButtonImages images = makeButtonImages(name, name, positionCode, asFile != 0, false, false);
    button->initWithImages(images.normal.get(), images.pressed.get(), images.disabled.get(),
                           std::move(callback));
}

void TaviRes::initButton(lk::nodes::MenuItemImage* button, std::string normalName, std::string disabledName,
                         ButtonCallback callback, int positionCode, int asFile, bool invertStates) {
    ButtonImages images =
        makeButtonImages(normalName, disabledName, positionCode, asFile != 0, invertStates, true);
    button->initWithImages(images.normal.get(), images.pressed.get(), images.disabled.get(),
                           std::move(callback));
}

// In mode 1 the rect counts from the frame's own corner within the sheet: a frame at (100, 50)
// with rect (10, 5, 30, 20) gives (110, 55, 30, 20). It is not clipped to the frame, so a larger
// rect reaches into neighbouring pictures. Null means an unknown frame, a texture that did not
// load or another mode.
lk::RefPtr<lk::nodes::SpriteFrame> TaviRes::getSpriteFrameWithAdditionalRect(std::string name,
                                                                             lk::Rect rect) {
    if (mode == 1) {
        auto* frame = lk::nodes::SpriteFrameCache::shared().getSpriteFrameByName(frameName(name));
        if (!frame) return nullptr;
        lk::Rect base = frame->getRect();
        return lk::nodes::SpriteFrame::create(frame->getTexture(),
                                              {base.origin.x + rect.origin.x, base.origin.y + rect.origin.y,
                                               rect.size.width, rect.size.height});
    }
    if (mode == 0) {
        // The name follows respath directly, with no device, "gfx/" or language folder added, and
        // the rect counts from the corner of the whole picture.
        auto texture = lk::nodes::TextureCache::shared().addImage(respath + name);
        return texture ? lk::nodes::SpriteFrame::create(texture, rect) : nullptr;
    }
    return nullptr;
}

void TaviRes::setParticleTexture(lk::nodes::ParticleSystem* particles, std::string name, bool asFile) {
    if (mode == 1 && !asFile) {
        // A temporary sprite looks up the frame's texture and rect, so the particles show just
        // that piece and not the whole sheet.
        auto sprite = createSprite(name, false);
        if (sprite && sprite->getTexture())
            particles->setTextureWithRect(lk::RefPtr<lk::nodes::Texture>(sprite->getTexture()),
                                          sprite->getTextureRect());
        return;
    }
    if (mode != 0 && !asFile) return;
    // Built without localizedFile, so particle pictures are never translated.
    std::string path = respath + deviceFolder() + ((mode == 0 && !asFile) ? kDefaultFolder + name : name);
    auto texture = lk::nodes::TextureCache::shared().addImage(path);
    // If loading fails, the particles keep the texture they had.
    if (texture) particles->setTexture(texture);
}
