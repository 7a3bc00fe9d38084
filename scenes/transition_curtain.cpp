// The curtain between the chooser and the canvas: the curtain picture with
// the game's title slides in from the left, an eraser running ahead of it,
// and on the next screen slides away to the left, the eraser sweeping in
// from the right ahead of it.
#include <string>
#include <vector>

#include "engine/actions/delay_time.h"
#include "engine/actions/move_by.h"
#include "engine/actions/scale_to.h"
#include "engine/actions/sequence.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame_cache.h"
#include "engine/nodes/texture_cache.h"
#include "scenes/custom_var.h"
#include "scenes/scene_pictures.h"
#include "services/tavi_res.h"

using lk::actions::DelayTime;
using lk::actions::MoveBy;
using lk::actions::ScaleTo;
using lk::actions::Sequence;

namespace {

// One z order for the three sprites, so they stand together above children of the layer with a
// lower z.
constexpr int kCurtainZOrder = 10;

struct CurtainSprites {
    lk::RefPtr<lk::nodes::Sprite> curtain;
    lk::RefPtr<lk::nodes::Sprite> eraser;
    lk::RefPtr<lk::nodes::Sprite> title;
};

const char* const kCurtainPicture = "gfx/transisi.png";
const char* const kEraserPicture = "gfx/eraser.png";

CurtainSprites makeCurtainSprites() {
    TaviRes::loadTexturePack("SceneMenu");
    CurtainSprites sprites;
    sprites.curtain = pictures::file(kCurtainPicture);
    sprites.eraser = pictures::file(kEraserPicture);
    sprites.title = pictures::sheet("SceneMenu/Title.png");
    return sprites;
}

void addCurtainSprites(lk::scene::Node* layer, const CurtainSprites& sprites) {
    layer->addChild(sprites.curtain, kCurtainZOrder);
    layer->addChild(sprites.eraser, kCurtainZOrder);
    layer->addChild(sprites.title, kCurtainZOrder);
}

}  // namespace

void CustomVar::transisiIn(lk::scene::Node* layer, bool offset) {
    float startX = offset ? static_cast<float>(jarakX) : 0.0f;
    CustomVar::doTransition = 1;
    CurtainSprites sprites = makeCurtainSprites();
    sprites.curtain->setPosition(-854 + startX, 384);
    sprites.title->setPosition(-854 + startX, 384);
    sprites.eraser->setPosition(-389 + startX, 384);

    sprites.curtain->runAction(MoveBy::create(0.35f, {1366, 0}));
    sprites.title->runAction(MoveBy::create(0.35f, {1366, 0}));
    sprites.title->runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.15f, 0.75f),
                                              ScaleTo::create(0.15f, 1.0f)));
    sprites.eraser->runAction(
        Sequence::create(MoveBy::create(0.35f, {1366, 0}), MoveBy::create(0.15f, {485, 0})));
    addCurtainSprites(layer, sprites);
}

void CustomVar::transisiOut(lk::scene::Node* layer, bool offset) {
    float startX = offset ? static_cast<float>(jarakX) : 0.0f;
    CustomVar::doTransition = 0;
    CurtainSprites sprites = makeCurtainSprites();
    sprites.curtain->setPosition(512 + startX, 384);
    sprites.title->setPosition(512 + startX, 384);
    sprites.eraser->setPosition(1457 + startX, 384);

    sprites.curtain->runAction(Sequence::create(DelayTime::create(0.15f), MoveBy::create(0.35f, {-1366, 0})));
    sprites.title->runAction(Sequence::create(DelayTime::create(0.15f), MoveBy::create(0.35f, {-1366, 0})));
    sprites.eraser->runAction(
        Sequence::create(MoveBy::create(0.15f, {-465, 0}), MoveBy::create(0.35f, {-1401, 0})));
    addCurtainSprites(layer, sprites);
}

void CustomVar::prefetchCurtain() {
    std::vector<std::string> pictures = {kCurtainPicture, kEraserPicture};
    // The title comes from the menu's sheet; while its frames are loaded
    // they hold its page.
    const std::string sheet = TaviRes::getTexturePackPath("SceneMenu");
    if (!lk::nodes::SpriteFrameCache::shared().isSpriteFramesWithFileLoaded(sheet + ".plist"))
        pictures.push_back(sheet + ".png");
    lk::nodes::TextureCache::shared().prefetch(pictures);
}
