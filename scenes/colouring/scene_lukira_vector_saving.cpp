// The colouring screen's work between visits and its photos: the restore of
// the two work images (and of an older whole-picture file), the leaving
// sequence that stores the whole screen and the cut-out figure, the photo
// with its animation, and the gallery confirmation.
//
// Every file is written to a temporary beside it and renamed (the render
// target's save does so, encoding off the main loop), so nobody ever reads
// half a picture; the two work files are written as one pair (all new or
// all old, whenever the process ends). What follows a save runs when the
// main loop pumps its completion. A write that fails is logged and the
// sequence goes on; where a render target cannot be made, the screen still
// leaves, and the photo shows the tray again. A work file that is not a
// file counts as missing; one that does not decode is moved aside with its
// partner, so no later save replaces it.
#include <algorithm>
#include <climits>
#include <deque>
#include <functional>
#include <memory>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/image/image_decoder.h"
#include "engine/input/key_code.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/layer_color_group.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/texture.h"
#include "engine/nodes/texture_cache.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/paired_files.h"
#include "engine/ui/message_box.h"
#include "scenes/colouring/picture_catalogue.h"
#include "scenes/colouring/scene_lukira_vector.h"
#include "scenes/colouring/scene_pilih_gambar.h"
#include "scenes/custom_var.h"
#include "scenes/screen_protocol.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

using namespace lk::actions;
using lk::RefPtr;
using lk::Vec2;
using lk::nodes::RenderTexture;

namespace {

const char* kTag = "SceneLukiraVector";
const char* kPhotoCounterKey = "OmbiraLukiraphotoCounter";

// Logs a save that did not reach the disk; the caller goes on either way.
void logIfUnwritten(bool written, const std::string& path) {
    if (!written) LK_LOGE(kTag, "could not write %s", path.c_str());
}

lk::RefPtr<lk::nodes::LayerColor> fullScreenLayer(lk::Color4B colour) {
    return lk::nodes::LayerColor::create(colour, GlobalVar::winSize.width, GlobalVar::winSize.height);
}

// Draws a node's children from `from` (nullptr: the first) up to `to`
// (nullptr: the end; not included) in draw order, and the node's own
// drawing where it falls. The others keep their visibility, so a clip
// still finds its shape among them.
class ChildrenInPart : public lk::scene::SubtreeDrawer {
public:
    ChildrenInPart(const lk::scene::Node* from, const lk::scene::Node* to) : from_(from), to_(to) {}
    void drawSubtree(lk::scene::Node& node, lk::render::RenderQueue& queue, const lk::AffineTransform& world,
                     uint32_t flags) override {
        bool inPart = from_ == nullptr, drewSelf = false;
        for (const RefPtr<lk::scene::Node>& child : node.getChildren()) {
            if (child.get() == from_) inPart = true;
            if (child.get() == to_) inPart = false;
            if (!drewSelf && child->getLocalZOrder() >= 0) {
                if (inPart) node.draw(queue, world, flags);
                drewSelf = true;
            }
            if (inPart) child->visit(queue, world, flags);
        }
        if (!drewSelf && inPart) node.draw(queue, world, flags);
    }

private:
    const lk::scene::Node* from_;
    const lk::scene::Node* to_;
};

}  // namespace

// --- restore -----------------------------------------------------------

void SceneLukiraVector::restoreWork() {
    const std::vector<std::string> paths = workPaths(picture);
    auto& files = lk::storage::FileUtils::instance();
    // A leaving save cut off while its files were renamed is finished now,
    // one cut off before is thrown away: the two files are one save's pair.
    lk::storage::settleFiles(picture_files::inWritableDirectory(picture_files::workPairMarkerName(picture)),
                             paths);
    if (!files.exists(paths[0]) || !files.exists(paths[1])) return;  // a restore needs both
    const lk::Size win = GlobalVar::winSize;
    const lk::image::Budget budget =
        lk::image::screenBudget(static_cast<int>(win.width), static_cast<int>(win.height));
    lk::image::Image images[2];
    for (int k = 0; k < 2; ++k) {
        if (!files.isRegularFile(paths[k])) {
            LK_LOGE(kTag, "%s is not a file; picture %d opens unpainted", paths[k].c_str(), picture);
            return;
        }
        std::string error;
        images[k] = lk::image::decodeImageFile(paths[k], budget, &error);
        if (images[k].empty()) {
            // Kept beside, with its partner, rather than replaced by the next save.
            setWorkAside(k);
            LK_LOGE(kTag, "picture %d opens unpainted; its work files are kept aside", picture);
            return;
        }
    }
    RefPtr<lk::nodes::Sprite> background =
        lk::nodes::Sprite::createWithTexture(lk::nodes::Texture::create(images[0]));
    RefPtr<lk::nodes::Sprite> figure =
        lk::nodes::Sprite::createWithTexture(lk::nodes::Texture::create(images[1]));
    if (!background || !figure) return;
    savedBackground = background.get();
    savedBackground->setPosition(win.width / 2, win.height / 2);
    addChild(savedBackground, 0);
    // Where the outline is: the figure was cut around it.
    savedFigure = figure.get();
    savedFigure->setPosition(lineArt->getPosition());
    addChild(savedFigure, 3);
}

std::vector<std::string> SceneLukiraVector::workPaths(int picture) {
    return {picture_files::inWritableDirectory(picture_files::backgroundWorkName(picture)),
            picture_files::inWritableDirectory(picture_files::figureWorkName(picture))};
}

void SceneLukiraVector::setWorkAside(int unreadable) {
    const std::vector<std::string> paths = workPaths(picture);
    auto& files = lk::storage::FileUtils::instance();
    for (int k = 0; k < 2; ++k) {
        // "Art3OBJWork.png" -> "Art3OBJWork.unreadable.png", its partner "Art3BGWork.unpaired.png";
        // a number is added when that name is taken.
        const std::string stem = paths[k].substr(0, paths[k].size() - 4);
        const std::string tail = k == unreadable ? ".unreadable" : ".unpaired";
        std::string aside = stem + tail + ".png";
        for (int n = 2; files.exists(aside); ++n) aside = stem + tail + "-" + std::to_string(n) + ".png";
        if (files.rename(paths[k], aside)) LK_LOGW(kTag, "moved %s to %s", paths[k].c_str(), aside.c_str());
    }
}

void SceneLukiraVector::restoreOldPicture() {
    const std::string path = picture_files::inWritableDirectory(picture_files::oldPictureName(picture));
    if (!lk::storage::FileUtils::instance().exists(path)) return;
    RefPtr<lk::nodes::Texture> whole = lk::nodes::TextureCache::shared().addImage(path);
    if (!whole) return;
    for (size_t n = 0; n < partSprites.size(); ++n) {
        const Vec2 centre = partSprites[n]->getPosition();
        const lk::Size size = partSprites[n]->getContentSize();
        // The old image's rows run from its top edge.
        lk::Rect cut(centre.x - size.width * 0.5f, (centre.y - size.height * 0.5f) + (384 - centre.y) * 2,
                     size.width, size.height);
        RefPtr<lk::nodes::Sprite> piece = lk::nodes::Sprite::create();
        if (!piece->initWithTexture(whole, cut)) continue;
        piece->setPosition(centre);
        partClips[n]->addChild(piece, 0);
    }
}

// --- leaving -----------------------------------------------------------

void SceneLukiraVector::ButtonBackCallback(lk::scene::Node*) {
    if (freeze) return;
    backButton->runAction(FadeOut::create(0.5f));
    captureButton->runAction(FadeOut::create(0.5f));
    freeze = true;
    playClosing();
    TaviAudio::playEffect("sfx/touch");
}

void SceneLukiraVector::onKeyPressed(int keyCode) {
    if (keyCode != lk::input::kKeyBack || freeze) return;
    ButtonBackCallback(nullptr);
}

void SceneLukiraVector::playClosing() {
    freeze = true;
    leaving = true;
    if (!hasChanges) {
        finishLeaving();
        return;
    }
    const lk::Size win = GlobalVar::winSize;
    RefPtr<RenderTexture> screenShot =
        RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!screenShot) {
        LK_LOGE(kTag, "no render target for the background work; leaving without saving");
        finishLeaving();
        return;
    }
    setTrayShown(false);
    for (lk::nodes::Sprite* tile : whiteTiles) tile->setVisible(false);
    // From now on the screen shows only the white cover; the screen's
    // passes leave it out.
    coverScreen();
    // Written with the figure, as one pair, once the figure is drawn.
    backgroundShot = screenShot;
    workSaving = true;
    // The figure snapshot begins once the screen's last pass is carried
    // out, so the first read-back waits for no drawing.
    drawScreenInParts(screenShot, false, nullptr, [this] {
        if (savingForExit) {
            catchScreen(1);
            return;
        }
        RenderTexture::afterQueuedDrawing([self = RefPtr<SceneLukiraVector>(this)] { self->catchScreen(1); });
    });
}

void SceneLukiraVector::coverScreen() {
    // Covers the visible screen (not the layer's own box, which the figure
    // snapshot moves) while the work is drawn and written.
    RefPtr<lk::nodes::LayerColor> cover = fullScreenLayer(lk::Color4B(255, 255, 255, 255));
    snapshotCover = cover.get();
    snapshotCover->setPosition(-getPosition());
    addChild(snapshotCover, 100);
}

void SceneLukiraVector::drawScreenInParts(const RefPtr<RenderTexture>& target, bool clear,
                                          std::function<void(bool)> leaveOut, std::function<void()> asked) {
    // The white; the tiles and the background's painting; the parts, the
    // outline and what lies over them: about the same fill each. A split
    // that is not a child of the screen is left out (fewer passes).
    std::vector<const lk::scene::Node*> bounds{nullptr};
    for (const lk::scene::Node* split :
         {static_cast<const lk::scene::Node*>(whiteTiles.empty() ? nullptr : whiteTiles.front()),
          static_cast<const lk::scene::Node*>(partSprites.empty() ? nullptr : partSprites.front())})
        if (split && split->getParent() == this) bounds.push_back(split);
    bounds.push_back(nullptr);
    // Until the last pass the screen stands still (the stars, a curtain
    // on its way), so that each pass draws them as the first found them.
    // The screen itself still takes touches: a finger that lifts is not lost.
    std::vector<RefPtr<lk::scene::Node>> stopped;
    for (const RefPtr<lk::scene::Node>& child : getChildren()) {
        if (child->isPaused()) continue;
        child->pause();
        stopped.push_back(child);
    }
    pendingPasses.clear();
    for (size_t k = 0; k + 1 < bounds.size(); ++k) {
        const lk::scene::Node *from = bounds[k], *to = bounds[k + 1];
        const bool first = k == 0, last = k + 2 == bounds.size();
        pendingPasses.push_back([this, target, clear, from, to, leaveOut, asked, stopped, first, last] {
            drawScreenPass(target.get(), clear && first, from, to, leaveOut);
            if (!last) return;
            for (const RefPtr<lk::scene::Node>& child : stopped) child->resume();
            if (asked) asked();
        });
    }
    // The first now, the others a frame each (all at once while the process ends).
    std::function<void()> firstPass = std::move(pendingPasses.front());
    pendingPasses.pop_front();
    firstPass();
    if (savingForExit) {
        drawPendingPassesNow();
        return;
    }
    if (!pendingPasses.empty()) askForNextPass();
}

void SceneLukiraVector::askForNextPass() {
    // Each pass once the one before is carried out: one a frame.
    RenderTexture::afterQueuedDrawing([self = RefPtr<SceneLukiraVector>(this)] {
        if (self->pendingPasses.empty()) return;  // already drawn (the process ends)
        std::function<void()> pass = std::move(self->pendingPasses.front());
        self->pendingPasses.pop_front();
        pass();
        if (!self->pendingPasses.empty()) self->askForNextPass();
    });
}

void SceneLukiraVector::drawPendingPassesNow() {
    while (!pendingPasses.empty()) {
        std::function<void()> pass = std::move(pendingPasses.front());
        pendingPasses.pop_front();
        pass();
    }
}

void SceneLukiraVector::drawScreenPass(RenderTexture* target, bool clear, const lk::scene::Node* from,
                                       const lk::scene::Node* to, const std::function<void(bool)>& leaveOut) {
    if (leaveOut) leaveOut(true);
    const bool covered = snapshotCover && snapshotCover->isVisible();
    if (covered) snapshotCover->setVisible(false);
    // The screen's own drawer stands aside for the pass (a capture draws
    // the children in place anyway).
    RefPtr<lk::scene::SubtreeDrawer> drawer = getSubtreeDrawer();
    setSubtreeDrawer(lk::makeRef<ChildrenInPart>(from, to));
    if (clear) {
        target->beginWithClear(0, 0, 0, 0, 1);
    } else {
        target->begin();
    }
    target->visit(this);
    target->end();
    setSubtreeDrawer(drawer);
    if (covered) snapshotCover->setVisible(true);
    if (leaveOut) leaveOut(false);
}

void SceneLukiraVector::catchScreen(int) {
    const lk::Size box = lineArt->getBoundingBox().size;
    const Vec2 centre = lineArt->getPosition();
    setPosition(box.width * 0.5f - centre.x, box.height * 0.5f - centre.y);
    const int width = static_cast<int>(box.width), height = static_cast<int>(box.height);

    RefPtr<RenderTexture> mask = RenderTexture::create(width, height);
    RefPtr<RenderTexture> figure = mask ? RenderTexture::create(width, height) : nullptr;
    if (!figure) {
        LK_LOGE(kTag, "no render target for the figure work; leaving without saving");
        backgroundShot = nullptr;
        workSaving = false;
        uncover();
        return;
    }
    // The cover stays over the visible screen.
    snapshotCover->setPosition(-getPosition());

    // The figure is the screen as saved, cut to the parts and the outline.
    // One step a frame, from the next: no frame draws more than one pass,
    // and each read-back comes a frame after the pass it reads.
    RefPtr<RenderTexture> shot = backgroundShot;
    backgroundShot = nullptr;
    auto background = std::make_shared<lk::image::Image>();
    runOneAFrame({
        [shot, background, mask, this] {
            shot->readBack([background](lk::image::Image pixels) { *background = std::move(pixels); });
            mask->begin();
            for (lk::nodes::Sprite* part : partSprites) mask->visit(part);
            mask->visit(lineArt);
            mask->end();
        },
        [shot, mask, figure, this] { drawFigureFromShot(figure.get(), mask.get(), shot.get()); },
        [background, figure, this] {
            figure->readBack([background, self = RefPtr<SceneLukiraVector>(this)](lk::image::Image pixels) {
                self->saveWork(std::move(*background), std::move(pixels));
            });
        },
        // A frame apart from the read-back, which has its own cost.
        [] {},
        [this] { settleUnderCover(); },
        // The cover goes once the screen under it is drawn and the work written.
        [this] {
            screenSettled = true;
            if (!workSaving) uncover();
        },
    });
}

void SceneLukiraVector::settleUnderCover() {
    // The figure's pixels are drawn and on their way back: the layer's
    // place no longer matters to them.
    setPosition(0, 0);
    snapshotCover->setPosition(0, 0);
    drawUnderCover = !savingForExit;
}

void SceneLukiraVector::uncover() {
    setPosition(0, 0);
    snapshotCover->setVisible(false);
    finishLeaving();
}

void SceneLukiraVector::drawFigureFromShot(RenderTexture* figure, RenderTexture* mask, RenderTexture* shot) {
    // Outside the scene: the mask fills the figure's target, and the shot
    // lies under it as the moved screen would.
    mask->setPosition(figure->pixelsWide() * 0.5f, figure->pixelsHigh() * 0.5f);
    shot->setPosition(Vec2(shot->pixelsWide() * 0.5f, shot->pixelsHigh() * 0.5f) + getPosition());
    figure->addThrough(shot, mask, 0);
}

void SceneLukiraVector::saveWork(lk::image::Image background, lk::image::Image figure) {
    const std::vector<std::string> paths = workPaths(picture);
    RenderTexture::saveTogether(
        {{std::move(background), paths[0], true}, {std::move(figure), paths[1], true}},
        picture_files::inWritableDirectory(picture_files::workPairMarkerName(picture)),
        [self = RefPtr<SceneLukiraVector>(this), paths](bool written) {
            logIfUnwritten(written, paths[0] + " and " + paths[1]);
            self->workSaving = false;
            if (self->screenSettled) self->uncover();
        });
}

void SceneLukiraVector::runOneAFrame(std::vector<std::function<void()>> steps) {
    if (savingForExit) {
        // Queued in order, each read still follows the drawing it reads.
        for (auto& step : steps) step();
        return;
    }
    auto left = std::make_shared<std::deque<std::function<void()>>>(steps.begin(), steps.end());
    schedule(
        [this, left](float) {
            std::function<void()> next = std::move(left->front());
            left->pop_front();
            if (left->empty()) unschedule(kSnapshotKey);
            next();
        },
        0, kSnapshotKey);
}

void SceneLukiraVector::visit(lk::render::RenderQueue& queue, const lk::AffineTransform& parentWorld,
                              uint32_t parentFlags) {
    // The snapshot's cover is opaque and hides the whole screen: nothing
    // under it is drawn meanwhile, but once after the figure is read (the
    // cover is a child, over all the rest).
    if (isVisible() && snapshotCover && snapshotCover->isVisible() && !drawUnderCover) {
        snapshotCover->visit(queue, getNodeToParentTransform().concat(parentWorld), parentFlags);
        return;
    }
    drawUnderCover = false;
    lk::scene::Layer::visit(queue, parentWorld, parentFlags);
}

namespace {

SceneLukiraVector* runningCanvas() {
    lk::scene::Scene* scene = lk::director::Director::instance().getRunningScene();
    return scene ? dynamic_cast<SceneLukiraVector*>(scene->getChildByTag(1)) : nullptr;
}

}  // namespace

void SceneLukiraVector::saveBeforeExit() {
    SceneLukiraVector* canvas = runningCanvas();
    if (!canvas || !canvas->hasChanges || canvas->leaving) return;
    LK_LOGI(kTag, "saving picture %d before the game ends", canvas->picture);
    // Nobody watches the last frames: the snapshot's steps all run in one.
    canvas->savingForExit = true;
    // A photo being drawn is finished first, with the screen as it took it.
    canvas->drawPendingPassesNow();
    canvas->playClosing();
}

bool SceneLukiraVector::isSavingBeforeExit() {
    SceneLukiraVector* canvas = runningCanvas();
    return canvas && canvas->workSaving;
}

RefPtr<RenderTexture> SceneLukiraVector::cutOutFigure(int width, int height,
                                                      RefPtr<lk::scene::Layer>* cutLayer) {
    const lk::Size box = lineArt->getBoundingBox().size;
    const Vec2 centre = lineArt->getPosition();
    RefPtr<RenderTexture> mask = RenderTexture::create(width, height);
    RefPtr<RenderTexture> whole = mask ? RenderTexture::create(width, height) : nullptr;
    RefPtr<RenderTexture> figure = whole ? RenderTexture::create(width, height) : nullptr;
    if (!figure) return nullptr;
    setPosition(box.width * 0.5f - centre.x, box.height * 0.5f - centre.y);
    mask->begin();
    for (lk::nodes::Sprite* part : partSprites) mask->visit(part);
    mask->visit(lineArt);
    mask->end();
    mask->setPosition(centre);

    RefPtr<lk::scene::Layer> layer = lk::scene::Layer::create();
    addChild(layer, -1);
    RefPtr<lk::nodes::ClippingNode> clip = lk::nodes::ClippingNode::create(mask.get());
    clip->setAlphaThreshold(0);
    layer->addChild(clip);
    clip->addChild(whole);
    whole->begin();
    whole->visit(this);
    whole->end();
    whole->setPosition(centre);

    figure->begin();
    figure->visit(layer.get());
    figure->end();
    *cutLayer = layer;
    return figure;
}

void SceneLukiraVector::finishLeaving() {
    CustomVar::transisiIn(this, true);
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { afterClosing(); })));
}

void SceneLukiraVector::afterClosing() {
    TaviRes::unloadTexturePack("SceneMenu");
    stopAllActions();
    unschedule(kCurtainLoadingKey);
    TaviAudio::stopAllEffects();
    TaviAudio::stopBackgroundMusic();
    lk::nodes::TextureCache::shared().removeAllTextures();
    TaviRes::unloadTexturePack("SceneLukira");
    TaviAudio::playMainTheme();
    ScenePilihGambar::openWhenLoaded(this);
}

// --- photo ---------------------------------------------------------------

void SceneLukiraVector::ButtonCaptureCallback(lk::scene::Node*) {
    if (freeze) return;
    RefPtr<RenderTexture> photo = RenderTexture::create(static_cast<int>(GlobalVar::winSize.width), 768);
    if (!photo) {
        LK_LOGE(kTag, "no render target for the photo");
        TaviAudio::playEffect("sfx/touch");
        return;
    }
    // A stored counter below 1 starts again at 1; at the largest int it
    // stays there rather than wrapping to negative numbers.
    const int number = std::max(1, lk::storage::keyValueStore().getInt(kPhotoCounterKey, 1));
    // Until the photo is written nothing else may start (the saved step
    // sets the flag again and clears it 1.5 s later); the screen stands as
    // it is meanwhile.
    freeze = true;
    // The screen as it is now, its tray, buttons and stars left out, goes
    // into the photo over the next two frames; nothing is drawn or read here.
    auto leaveOut = [this](bool out) {
        setTrayShown(!out);
        sparkles->setVisible(!out);
    };
    drawScreenInParts(photo, true, leaveOut, [self = RefPtr<SceneLukiraVector>(this), photo, number] {
        // The pixels are read a frame after they are drawn, when the drawing
        // is done, so that no frame waits for it; the file is then encoded
        // and written off the main loop, and the steps below run at the pump
        // after it is complete.
        photo->saveToFileAfterDrawing(picture_files::inWritableDirectory(picture_files::photoName(number)),
                                      true, [self, number, photo](bool written, const std::string& path) {
                                          logIfUnwritten(written, path);
                                          self->photoSaved(written, number, photo.get());
                                          // What follows the save comes after its saved step.
                                          TaviAudio::playEffect("sfx/touch");
                                      });
    });
}

void SceneLukiraVector::photoSaved(bool written, int number, RenderTexture* photo) {
    // A photo that is not on disk is not handed to the gallery, and its
    // number is used again by the next photo.
    if (written) {
        GlobalVar::jniCopyScreenshot(picture_files::photoName(number));
        lk::storage::keyValueStore().setInt(kPhotoCounterKey, number < INT_MAX ? number + 1 : number);
    }
    freeze = true;
    for (lk::nodes::MenuItemImage* button : {backButton, captureButton}) {
        button->setVisible(false);
        button->setOpacity(0);
    }
    backButton->runAction(Sequence::create(DelayTime::create(1.5f), Show::create(),
                                           CallFunc::create([this] { unfreeze(); }), FadeIn::create(0.5f)));
    captureButton->runAction(Sequence::create(DelayTime::create(1.5f), Show::create(), FadeIn::create(0.5f)));
    TaviAudio::playEffect("sfx/kamera");

    photo->setPosition(512, 386);
    photo->setScale(0);
    addChild(photo, 5);
    photo->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.5f, 0.35f)),
                                      DelayTime::create(0.5f), EaseBackIn::create(ScaleTo::create(0.5f, 0)),
                                      RemoveSelf::create()));

    // The shadow, the dimmer and the flash cost one layer of fill where
    // they overlap (each still at its own z, under and over what lies between).
    RefPtr<lk::nodes::LayerColorGroup> veil = lk::nodes::LayerColorGroup::create();
    const lk::Size win = GlobalVar::winSize;

    // The shadow shrinks around the screen's centre, 2 above it, like the photo.
    RefPtr<lk::nodes::LayerColor> shadow =
        veil->createLayer(lk::Color4B(0, 0, 0, 180), win.width, win.height);
    shadow->setAnchorPoint(Vec2(0.5f, 0.5f));
    shadow->setPosition(win.width / 2, win.height / 2 + 2);
    shadow->setScale(0);
    addChild(shadow, 4);
    shadow->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.5f, 0.36f)),
                                       DelayTime::create(0.5f), EaseBackIn::create(ScaleTo::create(0.5f, 0)),
                                       RemoveSelf::create()));

    RefPtr<lk::nodes::LayerColor> dimmer =
        veil->createLayer(lk::Color4B(0, 0, 0, 150), win.width, win.height);
    addChild(dimmer, 3);
    dimmer->runAction(Sequence::create(DelayTime::create(1.25f), RemoveSelf::create()));

    RefPtr<lk::nodes::LayerColor> flash =
        veil->createLayer(lk::Color4B(255, 255, 255, 255), win.width, win.height);
    addChild(flash, 6);
    flash->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
}

void SceneLukiraVector::showGalleryConfirmation(const std::string& text) {
    // The text is shown as it came, never read as a format.
    lk::ui::messageBox().show("Screenshot Captured", text);
}
