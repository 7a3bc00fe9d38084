// TaviRes's further factories: labels and models, each under the resource root.
#include "engine/base/log.h"
#include "engine/nodes/sprite3d.h"
#include "engine/nodes/texture_cache.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/key_value_store.h"
#include "services/tavi_res.h"

lk::RefPtr<lk::nodes::Label> TaviRes::createLabelTTF(std::string text, std::string fontFile, float fontSize,
                                                     lk::Size dimensions, lk::nodes::TextHAlignment hAlign,
                                                     lk::nodes::TextVAlignment vAlign) {
    std::string font = lk::storage::FileUtils::instance().fullPathFor(respath + fontFile);
    return lk::nodes::Label::createWithTTF(text, font.empty() ? respath + fontFile : font, fontSize,
                                           dimensions, hAlign, vAlign);
}

lk::RefPtr<lk::nodes::Label> TaviRes::createLabelTTF(FontConfig fontConfig, std::string text,
                                                     lk::nodes::TextHAlignment hAlign, int maxLineWidth) {
    lk::Size dimensions(maxLineWidth > 0 ? static_cast<float>(maxLineWidth) : 0.0f, 0.0f);
    return createLabelTTF(text, fontConfig.fontFilePath, fontConfig.fontSize, dimensions, hAlign,
                          lk::nodes::TextVAlignment::Top);
}

lk::RefPtr<lk::nodes::Label> TaviRes::createLabelSystemFont(std::string text, std::string fontName,
                                                            float fontSize, lk::Size dimensions,
                                                            lk::nodes::TextHAlignment hAlign,
                                                            lk::nodes::TextVAlignment vAlign) {
    // A system font is named, not shipped: a name that is no readable file
    // falls back to the label's default font.
    return createLabelTTF(text, fontName, fontSize, dimensions, hAlign, vAlign);
}

lk::RefPtr<lk::nodes::Sprite3D> TaviRes::createSprite3D(std::string name, bool asFile) {
    // Here asFile leaves out the device folder, which filePath() keeps for sprites: with double
    // resources on, "m.obj" is sought directly below the root with asFile, and below "sd_res/" or
    // "hd_res/" without it.
    std::string path = respath + (asFile ? std::string() : deviceFolder()) + name;
    // A missing model is logged and flagged, yet creation is still tried with the same path.
    if (!lk::storage::FileUtils::instance().exists(path)) {
        LK_LOGE("TaviRes", "HILANG %s", path.c_str());
        lk::storage::keyValueStore().setBool("assetLoaded", false);
    }
    return lk::nodes::Sprite3D::create(path);
}

// The device folder is part of the path whatever asFile says, and a missing file is not reported
// here.
void TaviRes::initSprite3D(lk::nodes::Sprite3D* model, std::string name, bool /*asFile*/) {
    model->initWithFile(respath + deviceFolder() + name);
}

// No "gfx/" is added and no translation is tried, so name has to carry its own folders.
void TaviRes::setSprite3DTexture(lk::nodes::Sprite3D* model, std::string name) {
    model->setTexture(lk::nodes::TextureCache::shared().addImage(respath + deviceFolder() + name));
}

// Builds its path as setSprite3DTexture() does, but sets the texture on a single mesh.
void TaviRes::setMeshTexture(lk::nodes::Mesh* mesh, std::string name) {
    mesh->setTexture(lk::nodes::TextureCache::shared().addImage(respath + deviceFolder() + name));
}
