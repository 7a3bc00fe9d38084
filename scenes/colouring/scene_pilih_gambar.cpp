/*
 * Runs a paged picture chooser on one set of six frame and thumbnail sprites, which are reloaded
 * with new pictures on each page turn instead of being rebuilt. Opening, a page turn and closing
 * are chains of timed actions. The freeze flag is raised before each chain and lowered by its last
 * step, and the buttons, the back key, new presses and releases are ignored while it is up. A
 * release on a picture stores its id in CustomVar::selected and sets route, which afterClosing
 * reads to pick the next screen. CustomVar::lastPage carries the page from one visit to the next.
 */
#include "scenes/colouring/scene_pilih_gambar.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/key_code.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/sprite_frame_cache.h"
#include "engine/nodes/texture_cache.h"
#include "engine/storage/file_utils.h"
#include "host/tavi_analytics.h"
#include "scenes/colouring/picture_catalogue.h"
#include "scenes/colouring/scene_lukira_vector.h"
#include "scenes/custom_var.h"
#include "scenes/scene_pictures.h"
#include "scenes/screen_protocol.h"
#include "scenes/start/scene_menu.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

using namespace lk::actions;

namespace {

// Slots 0 to 2 form one row and 3 to 5 the other, left to right, so k % 3 is the column. The
// set-up relies on this order when it shifts the columns.
const lk::Vec2 kSlotPlaces[ScenePilihGambar::kSlots] = {{284, 441}, {571, 457}, {856, 475},
                                                        {321, 171}, {607, 188}, {893, 205}};
const lk::Vec2 kDotPlaces[ScenePilihGambar::kPages] = {{546, 50}, {574, 50}, {603, 50}, {633, 50}, {661, 50}};
// Scale of a thumbnail at rest, while its frame rests at 1. A pressed slot multiplies both by
// kPressedScale, so its thumbnail goes to 0.85 * 0.25 = 0.2125 and keeps its fit in the frame.
constexpr float kThumbnailScale = 0.25f;
constexpr float kPressedScale = 0.85f;
const lk::Color3B kPressedTint(200, 200, 200);
const lk::Color3B kWhite(255, 255, 255);

// The pattern must hold exactly one %d. Text beyond 127 characters is cut off by snprintf.
std::string numbered(const char* pattern, int number) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

// The page image of sheet `name`, as TaviRes::loadTexturePack reads it.
std::string sheetImage(const char* name) { return TaviRes::getTexturePackPath(name) + ".png"; }

}  // namespace

lk::RefPtr<lk::scene::Scene> ScenePilihGambar::scene() { return screen::makeScene<ScenePilihGambar>(); }

std::string ScenePilihGambar::workFilePath(int id) {
    return picture_files::inWritableDirectory(picture_files::figureWorkName(id));
}

void ScenePilihGambar::prefetchWorks(int shownPage) {
    std::vector<std::string> works;
    for (int k = 0; k < kSlots; ++k) {
        // Pages count from 1 and ids from 0, so page 2 covers ids 6 to 11.
        std::string work = workFilePath((shownPage - 1) * kSlots + k);
        if (lk::storage::FileUtils::instance().exists(work)) works.push_back(work);
    }
    lk::nodes::TextureCache::shared().prefetch(works);
}

void ScenePilihGambar::prefetchPictures() {
    // The curtain's pictures are needed only when the chooser is entered behind a closed curtain,
    // the same test init makes before opening it.
    if (CustomVar::doTransition == 1) CustomVar::prefetchCurtain();
    std::vector<std::string> pictures;
    pictures.push_back(sheetImage("ScenePilihGambar"));
    pictures.push_back("gfx/ScenePilihGambar/BGPilihGambar.jpg");
    // These are pictures 0 to 5 whatever the page, because init builds the six thumbnails from
    // them before showSlots puts the page's works in.
    for (int k = 0; k < kSlots; ++k) pictures.push_back(picture_files::lineArtPath(k));
    lk::nodes::TextureCache::shared().prefetch(pictures);
    prefetchWorks(CustomVar::lastPage);
}

void ScenePilihGambar::openWhenLoaded(lk::scene::Node* from) {
    prefetchPictures();
    from->schedule(
        [from](float) {
            // A result above zero means there is still uploading to do, so the scene change waits
            // for a later frame.
            if (lk::nodes::TextureCache::shared().uploadPrefetched(SIZE_MAX, kUploadPixelsPerFrame) > 0)
                return;
            // The polling ends before the scene is replaced, so the replacement is asked for only
            // once.
            from->unschedule(kLoadingKey);
            screen::replaceWith(scene(), 0);
        },
        0, kLoadingKey);
}

bool ScenePilihGambar::init() {
    // Every picture the set-up and the first page read is decoded on worker
    // threads (already uploaded when the screen is opened through
    // openWhenLoaded); the steps below then at most wait for each and
    // upload it.
    prefetchPictures();
    if (!Layer::init()) return false;
    if (CustomVar::doTransition == 1) CustomVar::transisiOut(this, false);
    // The old frames go before this screen's sheet is loaded. The other way round, the frames just
    // loaded would be removed as well.
    lk::nodes::SpriteFrameCache::shared().removeSpriteFrames();
    TaviRes::loadTexturePack("ScenePilihGambar");
    TaviAnalytics::logScreen("ScenePilihGambar");
    screen::listenToTouches(this);
    screen::listenToKeys(this);
    freeze = false;
    pressed = false;
    route = 0;
    // Must be set before the loop below, which picks the lit dot from it, and before playOpening,
    // which hides an arrow on the first or last page.
    page = CustomVar::lastPage;

    auto backgroundSprite = pictures::file("gfx/ScenePilihGambar/BGPilihGambar.jpg");
    background = backgroundSprite.get();
    // The member arrays are plain pointers and own nothing. These references keep the dots alive
    // until addChild takes them further down.
    lk::RefPtr<lk::nodes::Sprite> dotSprites[kPages];
    for (int k = 0; k < kSlots; ++k) {
        // There are six slots but five dots, so the last pass must not touch the dot arrays.
        if (k < kPages) {
            dotSprites[k] = pictures::sheet(page == k + 1 ? "ScenePilihGambar/IconPageAktif.png"
                                                          : "ScenePilihGambar/IconPageNonaktif.png");
            dots[k] = dotSprites[k].get();
        }
        auto frame = pictures::sheet(numbered("ScenePilihGambar/%d.png", k));
        frames[k] = frame.get();
        addChild(frames[k], 1);
        frames[k]->setScale(0);
        // The frame is both drawn as a child of the layer and used as the stencil for its
        // thumbnail, so moving or scaling the frame also changes the area the thumbnail shows
        // through.
        auto clip = lk::nodes::ClippingNode::create(frames[k]);
        clip->setInverted(false);
        clip->setAlphaThreshold(0);
        clips[k] = clip.get();
        addChild(clips[k], 1);
        auto thumbnail = pictures::file(picture_files::lineArtPath(k));
        thumbnails[k] = thumbnail.get();
        clips[k]->addChild(thumbnails[k]);
        // Starts invisible, since this line art only fills the sprite. A slot without stored work
        // keeps it hidden through the opening.
        thumbnails[k]->setOpacity(0);
        thumbnails[k]->setScale(0);
    }
    // Narrower than the design, the right column moves to the visible right
    // edge; the middle column, the page dots and the arrows move half as
    // far, so the cards keep a gap and the arrows stay beside the dots.
    const float shift = GlobalVar::rightEdgeShift();
    const lk::Vec2 half(shift * 0.5f, 0);
    background->setPosition(512, 384);
    for (int k = 0; k < kPages; ++k) dots[k]->setPosition(kDotPlaces[k] + half);
    for (int k = 0; k < kSlots; ++k) {
        const int column = k % 3;
        // With a shift of -100, slot 2 moves from x 856 to 756, slot 1 from 571 to 521, and slot 0
        // stays at 284.
        lk::Vec2 place = kSlotPlaces[k] + lk::Vec2(column == 2 ? shift : column == 1 ? shift * 0.5f : 0, 0);
        frames[k]->setPosition(place);
        thumbnails[k]->setPosition(place);
    }
    addChild(background, 0);
    for (auto* dot : dots) addChild(dot, 0);

    auto next = pictures::button("ScenePilihGambar/ButtonNext1.png", "ScenePilihGambar/ButtonNext2.png",
                                 [this](lk::scene::Node* sender) { ButtonNextCallback(sender); });
    next->setPosition(lk::Vec2(745, 57) + half);
    auto previous =
        pictures::button("ScenePilihGambar/ButtonPrevious1.png", "ScenePilihGambar/ButtonPrevious2.png",
                         [this](lk::scene::Node* sender) { ButtonPreviousCallback(sender); });
    previous->setPosition(lk::Vec2(461, 57) + half);
    auto back = TaviRes::createButton(
        "gfx/ButtonBack1.png", [this](lk::scene::Node* sender) { ButtonBackCallback(sender); }, 0, 1);
    back->setPosition(60, 708);
    buttonNext = next.get();
    buttonPrevious = previous.get();
    buttonBack = back.get();
    auto menu = lk::nodes::Menu::create({buttonNext, buttonPrevious, buttonBack});
    menu->setPosition(0, 0);
    addChild(menu, 1);

    playOpening();
    return true;
}

void ScenePilihGambar::playOpening() {
    freeze = true;
    if (page == 1) buttonPrevious->setVisible(false);
    if (page == kPages) buttonNext->setVisible(false);
    afterOpening();
}

// Used by the opening and by each page turn, with page already set to the page to show. It starts
// the growing but does not lift freeze; the caller times that.
void ScenePilihGambar::showSlots(bool hideMissing) {
    auto& files = lk::storage::FileUtils::instance();
    auto& textures = lk::nodes::TextureCache::shared();
    for (int k = 0; k < kSlots; ++k) {
        // On page 3, slot 4 shows picture 2 * 6 + 4 = 16.
        int id = (page - 1) * kSlots + k;
        std::string work = workFilePath(id);
        lk::nodes::Sprite* thumbnail = thumbnails[k];
        if (files.exists(work)) {
            // The canvas may have rewritten the file since it was cached;
            // an unchanged one is shown from the cache, a new one from the
            // decode the page's prefetch started.
            textures.dropIfChanged(work);
            if (thumbnail->initWithFile(work)) {
                // Needed because the sprite may still be transparent from the set-up or from a
                // page where this slot had no work.
                thumbnail->setOpacity(255);
            } else {
                LK_LOGE("ScenePilihGambar", "work file %s cannot be read; showing the frame alone",
                        work.c_str());
                thumbnail->setOpacity(0);
            }
            thumbnail->setScale(0);
        } else if (hideMissing) {
            thumbnail->setOpacity(0);
        }
        // Runs for hidden thumbnails too, which does no harm as their opacity is 0.
        thumbnail->runAction(EaseBackOut::create(ScaleTo::create(0.25f, kThumbnailScale)));
        TaviRes::initSprite(frames[k], numbered("ScenePilihGambar/%d.png", id), false);
        frames[k]->runAction(EaseBackOut::create(ScaleTo::create(0.25f, 1.0f)));
        // The tag is how onTouchEnded learns which picture the slot holds, so it must change
        // together with the frame's image.
        frames[k]->setTag(id);
    }
}

void ScenePilihGambar::afterOpening() {
    showSlots(false);
    // Input opens after 0.5 seconds, well past the 0.25 seconds the pictures take to grow.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { unfreeze(); })));
    // Comes after showSlots, when the sprites already hold the textures of the current page.
    lk::nodes::TextureCache::shared().removeUnusedTextures();
}

void ScenePilihGambar::setDot(int index, bool active) {
    TaviRes::initSprite(
        dots[index], active ? "ScenePilihGambar/IconPageAktif.png" : "ScenePilihGambar/IconPageNonaktif.png",
        false);
}

void ScenePilihGambar::ButtonNextCallback(lk::scene::Node* /*sender*/) {
    if (freeze || page == kPages) return;
    // Uses the old page, so it must come before page changes: leaving page 2 turns off dot 1. The
    // new dot is lit later, in gantiPage.
    setDot(page - 1, false);
    freeze = true;
    page = page + 1;
    if (page == kPages) buttonNext->setVisible(false);
    buttonPrevious->setVisible(true);
    cleanPage();
    TaviAudio::playEffect("sfx/touch");
}

void ScenePilihGambar::ButtonPreviousCallback(lk::scene::Node* /*sender*/) {
    if (freeze || page == 1) return;
    setDot(page - 1, false);
    freeze = true;
    page = page - 1;
    if (page == 1) buttonPrevious->setVisible(false);
    buttonNext->setVisible(true);
    cleanPage();
    TaviAudio::playEffect("sfx/touch");
}

void ScenePilihGambar::cleanPage() {
    // The page number is already the new one here, so its works are decoded while the old pictures
    // shrink.
    prefetchWorks(page);
    for (int k = 0; k < kSlots; ++k) {
        frames[k]->runAction(EaseBackIn::create(ScaleTo::create(0.25f, 0)));
        thumbnails[k]->runAction(EaseBackIn::create(ScaleTo::create(0.25f, 0)));
    }
    // The delay matches the shrinking time, so the images are swapped once the old ones are down
    // to nothing.
    runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([this] { gantiPage(); })));
}

void ScenePilihGambar::gantiPage() {
    setDot(page - 1, true);
    showSlots(true);
    // Together with the 0.25 seconds of shrinking, a page turn keeps input frozen for about 0.6
    // seconds.
    runAction(Sequence::create(DelayTime::create(0.35f), CallFunc::create([this] { unfreeze(); })));
}

bool ScenePilihGambar::isHit(int slot, lk::Vec2 point) const {
    // The frames are direct children of the layer, so the point must be in the layer's own space,
    // as convertTouchToNodeSpace gives it.
    return frames[slot]->getBoundingBox().containsPoint(point);
}

void ScenePilihGambar::pressLook(int slot) {
    frames[slot]->setColor(kPressedTint);
    frames[slot]->setScale(kPressedScale);
    thumbnails[slot]->setScale(kPressedScale * kThumbnailScale);
}

void ScenePilihGambar::plainLook(int slot) {
    frames[slot]->setColor(kWhite);
    frames[slot]->setScale(1.0f);
    thumbnails[slot]->setScale(kThumbnailScale);
}

bool ScenePilihGambar::onTouchBegan(const lk::input::Touch& touch) {
    // Leaves pressed unset, so a touch that lands during an animation does not start a press.
    if (freeze) return true;
    lk::Vec2 point = convertTouchToNodeSpace(touch);
    for (int k = 0; k < kSlots; ++k) {
        if (!isHit(k, point)) continue;
        pressed = true;
        pressLook(k);
    }
    return true;
}

void ScenePilihGambar::onTouchMoved(const lk::input::Touch& touch) {
    if (!pressed) return;
    lk::Vec2 point = convertTouchToNodeSpace(touch);
    // Restyles all six slots on each move, so the pressed look follows the finger from one picture
    // to another.
    for (int k = 0; k < kSlots; ++k) {
        if (isHit(k, point))
            pressLook(k);
        else
            plainLook(k);
    }
}

void ScenePilihGambar::onTouchEnded(const lk::input::Touch& touch) {
    // A second finger lifted after the first chose a picture opens nothing.
    if (!pressed || freeze) return;
    lk::Vec2 point = convertTouchToNodeSpace(touch);
    // The first slot under the finger wins and ends the loop. If none is hit, all slots are back
    // to their plain look, pressed is cleared and nothing opens.
    for (int k = 0; k < kSlots; ++k) {
        if (!isHit(k, point)) {
            plainLook(k);
            pressed = false;
            continue;
        }
        freeze = true;
        CustomVar::selected = frames[k]->getTag();
        route = kRouteCanvas;
        CustomVar::transisiIn(this, false);
        // Gives the curtain half a second to close before the screen is torn down; freeze stays up
        // until then.
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { playClosing(); })));
        TaviAudio::playEffect("sfx/touch");
        break;
    }
}

void ScenePilihGambar::onTouchCancelled(const lk::input::Touch&) {
    // Once a picture is chosen, freeze is up and a cancelled touch no longer changes anything.
    if (!pressed || freeze) return;
    for (int k = 0; k < kSlots; ++k) plainLook(k);
    pressed = false;
}

void ScenePilihGambar::ButtonBackCallback(lk::scene::Node* /*sender*/) {
    if (freeze) return;
    route = kRouteMenu;
    freeze = true;
    playClosing();
    // Must follow playClosing, since afterClosing stops all effects and would cut this sound off.
    TaviAudio::playEffect("sfx/touch");
}

void ScenePilihGambar::onKeyPressed(int keyCode) {
    if (keyCode != lk::input::kKeyBack || freeze) return;
    // Shares the button's path, which ignores its sender, so passing the layer is enough.
    ButtonBackCallback(this);
}

void ScenePilihGambar::playClosing() {
    freeze = true;
    // The next chooser's init and its prefetch read this, so the child returns to the page just
    // left.
    CustomVar::lastPage = page;
    afterClosing();
}

void ScenePilihGambar::afterClosing() {
    TaviRes::unloadTexturePack("SceneMenu");
    // Drops the layer's delayed callbacks, so none of them acts on a screen that is closing.
    stopAllActions();
    TaviAudio::stopAllEffects();
    TaviRes::unloadTexturePack("ScenePilihGambar");
    if (route == kRouteMenu) {
        screen::replaceWith(SceneMenu::scene(), 0.35f);
        return;
    }
    // Reached only when not going back to the menu, so the music plays on across a return to the
    // title.
    TaviAudio::stopBackgroundMusic();
    if (route == kRouteCanvas) {
        int theme = GlobalVar::getRandom(1, 2);
        TaviAudio::playGameTheme(theme == 2 ? 2 : 1);
        // No fade is needed, as the curtain started in onTouchEnded hides the change.
        screen::replaceWith(SceneLukiraVector::scene(), 0);
    }
}
