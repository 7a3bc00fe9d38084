// The colouring screen's set-up, its protocol steps and its tools: choosing
// a tool, the crayon-kind toggle, dimming, and the tray sliding away while
// the finger paints and back when it lifts.
#include "scenes/colouring/scene_lukira_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/drawing_cache.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/menu_item_toggle.h"
#include "engine/nodes/particle_flower.h"
#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/texture_cache.h"
#include "host/tavi_analytics.h"
#include "scenes/colouring/colour_names.h"
#include "scenes/colouring/picture_catalogue.h"
#include "scenes/colouring/scene_pilih_gambar.h"
#include "scenes/custom_var.h"
#include "scenes/scene_pictures.h"
#include "scenes/screen_protocol.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

using namespace lk::actions;
using lk::RefPtr;
using lk::Vec2;
using lk::nodes::Sprite;

namespace {

// Builds the colouring screen for the picture in CustomVar::selected and moves its tool tray. The
// set-up makes the tools and the outline first, then the part sprites with their clips, and adds
// the nodes in layers; the paint canvases hang on the clips, so they come later, and the cached
// still picture last, because it lists the others. Afterwards the tool methods work on two
// parallel lists, the tools and their home positions, together with the index of the chosen tool.
// The freeze and toolsAway flags keep animations from being started twice or crossing each other.
constexpr int kTrayActionTag = 2;
// How far the chosen tool stands to the left of its home. The set-up, selectToolAt and returnTools
// must use the same distance, because selection moves by it relatively while the other two compute
// it from the home.
constexpr float kToolStickOut = 50.0f;
constexpr float kTrayAwayDistance = 250.0f;
const Vec2 kToggleHome(992, 562);

// The toggle's home at the visible right edge (see rightEdgeShift).
Vec2 toggleHome() { return Vec2(kToggleHome.x + GlobalVar::rightEdgeShift(), kToggleHome.y); }

// Entry k is crayon k, standing at y = 61 + 48k, and belongs with the colour at the same index in
// kToolColours.
const char* const kColourCrayonImages[SceneLukiraVector::kCrayonCount] = {
    "SceneLukira/CrayonWarna01Merah.png",      "SceneLukira/CrayonWarna02Jingga.png",
    "SceneLukira/CrayonWarna03Kuning.png",     "SceneLukira/CrayonWarna04HijauMuda.png",
    "SceneLukira/CrayonWarna05HijauTua.png",   "SceneLukira/CrayonWarna06BiruMuda.png",
    "SceneLukira/CrayonWarna07BiruTua.png",    "SceneLukira/CrayonWarna08SoftPink.png",
    "SceneLukira/CrayonWarna09PinkCandy.png",  "SceneLukira/CrayonWarna10Ungu.png",
    "SceneLukira/CrayonWarna11CoklatMuda.png", "SceneLukira/CrayonWarna12CoklatTua.png",
};

// One entry more than there are crayons: index 12, white, falls on kEraser.
const lk::Color3B kToolColours[SceneLukiraVector::kCrayonCount + 1] = {
    {255, 0, 0},     {255, 153, 51}, {255, 207, 0},   {54, 207, 0},   {30, 150, 12},
    {79, 229, 255},  {0, 153, 189},  {255, 153, 153}, {255, 18, 102}, {186, 33, 150},
    {255, 184, 143}, {156, 67, 34},  {255, 255, 255},
};

// A picture made directly from its file, its decoded pixels kept when
// asked (the hit test reads them); empty when the file is missing.
RefPtr<Sprite> fileSprite(const std::string& path, bool keepImage = false) {
    // A failed load gives a null texture, which orEmpty turns into a usable sprite, so callers set
    // positions without a check.
    RefPtr<lk::nodes::Texture> texture = lk::nodes::TextureCache::shared().addImage(path, keepImage);
    return pictures::orEmpty(texture ? Sprite::createWithTexture(texture) : nullptr);
}

// EaseBackOut runs a little past the target before it settles there.
RefPtr<ActionInterval> backOutMove(float seconds, Vec2 to) {
    return EaseBackOut::create(MoveTo::create(seconds, to));
}

}  // namespace

lk::RefPtr<lk::scene::Scene> SceneLukiraVector::scene() { return screen::makeScene<SceneLukiraVector>(); }

// Defined here because the header only forward-declares RenderTexture, while members that the
// destructor releases hold counted references to it.
SceneLukiraVector::~SceneLukiraVector() = default;

// Fails only when the base layer does; a missing picture file leaves an empty sprite and the
// set-up goes on.
bool SceneLukiraVector::init() {
    if (!lk::scene::Layer::init()) return false;
    if (CustomVar::doTransition == 1) CustomVar::transisiOut(this, true);
    TaviAnalytics::logScreen("SceneLukiraVector");
    screen::listenToTouches(this);
    screen::listenToKeys(this);
    // Clears the cache before any of this screen's textures are loaded; after the pack it would
    // throw out the new ones too.
    lk::nodes::TextureCache::shared().removeAllTextures();
    TaviRes::loadTexturePack("SceneLukira");

    freeze = backgroundChosen = patternMode = toolsAway = hasChanges = false;
    selectedPart = -1;
    picture = CustomVar::selected;
    // Crayon 11 starts as the chosen tool; it is moved out of the box below, once the homes are
    // recorded.
    currentTool = 11;
    route = 0;

    RefPtr<lk::nodes::LayerColor> white = lk::nodes::LayerColor::create(lk::Color4B(255, 255, 255, 255));
    whiteLayer = white.get();
    addChild(white, 0);
    createTools();
    RefPtr<Sprite> outline = fileSprite(picture_files::lineArtPath(picture));
    unplaced.push_back(outline);
    lineArt = outline.get();
    lineArt->setPosition(catalogue::kLineArtCentre);

    // Two rows of ten tiles, with x running from -99.5 in steps of 137 to 1133.5.
    for (float y : {192.0f, 576.0f}) {
        for (int i = 0; i < 10; ++i) {
            RefPtr<Sprite> tile = pictures::sheet("SceneLukira/white.png");
            tile->setPosition(-99.5f + 137.0f * static_cast<float>(i), y);
            addChild(tile, 0);
            whiteTiles.push_back(tile.get());
        }
    }
    restoreWork();
    createParts();
    // Takes its size from the sprites just made, so it must follow createParts. A part whose image
    // is missing still counts, since its empty sprite is in the list.
    paintProgress = PaintProgress(static_cast<int>(partSprites.size()));
    restoreOldPicture();

    // The outline and most of the tray share z-order 2 with the part images and are added after
    // them. The part clips at 3 lie above these, and the crayon cap at 4 above the clips.
    addChild(lineArt, 2);
    addChild(crayonBoxBack, 2);
    for (Sprite* crayon : crayons) {
        addChild(crayon, 2);
        tools.push_back(crayon);
    }
    addChild(crayonBoxFront, 2);
    addChild(crayonCap, 4);
    addChild(eraser, 2);
    // Comes straight after the twelve crayons so that its index is 12, the value of kEraser, which
    // selectToolAt relies on.
    tools.push_back(eraser);
    addChild(eraserCap, 2);
    // The box pieces take indices 13 to 16, beyond kEraser: they slide and dim with the tray but
    // can never be chosen.
    for (Sprite* part : {crayonBoxBack, crayonBoxFront, crayonCap, eraserCap}) tools.push_back(part);

    createMenuAndEmitter();
    // Homes are recorded before the chosen tool is moved out. Without a shift at the right edge,
    // crayon 11 has its home at x 1010 and then stands at 960; recorded later, its home would be
    // 960 and returnTools would put it at 910.
    for (Sprite* tool : tools) toolHomes.push_back(tool->getPosition());
    tools[currentTool]->setPosition(toolHomes[currentTool].x - kToolStickOut, toolHomes[currentTool].y);
    createCanvases();
    // Needs the canvases, clips and tools to exist already, since it collects their pointers.
    cacheStillPicture();
    // The tools and the outline now have a parent that owns them, so these references can go.
    // Cleared before the addChild calls, they would leave the plain tool pointers dangling.
    unplaced.clear();
    playOpening();
    return true;
}

// Fills the lists that share the crayon's index: both sets of image names, the sprites and the
// colours. The order of the loop is therefore the numbering that the rest of the screen uses.
void SceneLukiraVector::createTools() {
    // Made now, added to the screen after the parts; held until then.
    auto keep = [this](RefPtr<Sprite> sprite) {
        unplaced.push_back(sprite);
        return sprite.get();
    };
    // The tray stands against the visible right edge, also where the
    // visible area is narrower than the design.
    const float shift = GlobalVar::rightEdgeShift();
    crayonBoxBack = keep(pictures::sheet("SceneLukira/KardusCrayonBelakang.png"));
    crayonBoxBack->setPosition(946 + shift, 326);
    for (int k = 0; k < kCrayonCount; ++k) {
        colourCrayonImages.push_back(kColourCrayonImages[k]);
        char name[48];
        // File numbers start at 1 with two digits: k = 0 gives CrayonPola01.png and k = 11 gives
        // CrayonPola12.png.
        std::snprintf(name, sizeof name, "SceneLukira/CrayonPola%02d.png", k + 1);
        patternCrayonImages.push_back(name);
        Sprite* crayon = keep(pictures::sheet(colourCrayonImages[k]));
        crayon->setPosition(1010 + shift, 61.0f + 48.0f * static_cast<float>(k));
        crayons.push_back(crayon);
    }
    crayonBoxFront = keep(pictures::sheet("SceneLukira/KardusCrayonDepan.png"));
    crayonBoxFront->setPosition(981 + shift, 326);
    crayonCap = keep(pictures::sheet("SceneLukira/CrayonTutup.png"));
    crayonCap->setPosition(1030 + shift, 563);
    eraser = keep(pictures::sheet("SceneLukira/Penghapus.png"));
    eraser->setPosition(1016 + shift, 89);
    eraserCap = keep(pictures::sheet("SceneLukira/PenghapusTutup.png"));
    eraserCap->setPosition(1031 + shift, 89);
    colours.assign(std::begin(kToolColours), std::end(kToolColours));
}

// Makes two nodes for each part: its image at z-order 2 and, above it at 3, a clip that will hold
// its paint. Part number p is found at index p - 1 in both partSprites and partClips.
void SceneLukiraVector::createParts() {
    const int count = CustomVar::totalParts[picture];
    // The pointer carries no length, so the count from totalParts is the only bound on the reads
    // below.
    const Vec2* positions = CustomVar::partPositions[picture];
    for (int part = 1; part <= count; ++part) {
        RefPtr<Sprite> sprite = fileSprite(picture_files::partImagePath(picture, part), true);
        sprite->setPosition(positions[part - 1]);
        sprite->setTag(9);
        addChild(sprite, 2);
        partSprites.push_back(sprite.get());

        // The part's own sprite serves as the stencil, so the paint area always matches the
        // image's place on the screen.
        RefPtr<lk::nodes::ClippingNode> clip = lk::nodes::ClippingNode::create(sprite.get());
        clip->setAlphaThreshold(0);
        addChild(clip, 3);
        partClips.push_back(clip.get());
    }
}

void SceneLukiraVector::createMenuAndEmitter() {
    RefPtr<Sprite> brushSprite = fileSprite("gfx/Brush.png");
    brush = brushSprite.get();
    brush->setPosition(512, 384);
    brush->setVisible(false);
    addChild(brush, 1);

    RefPtr<lk::nodes::MenuItemImage> back = TaviRes::createButton(
        "gfx/ButtonBack1.png", [this](lk::scene::Node* sender) { ButtonBackCallback(sender); }, 0, 1);
    backButton = back.get();
    backButton->setPosition(60, 708);
    RefPtr<lk::nodes::MenuItemImage> capture =
        pictures::button("SceneLukira/ButtonCapture1.png", "SceneLukira/ButtonCapture2.png");
    captureButton = capture.get();
    captureButton->setCallback([this](lk::scene::Node* sender) { ButtonCaptureCallback(sender); });
    captureButton->setPosition(60, 60);
    RefPtr<lk::nodes::MenuItemImage> undo =
        pictures::button("SceneLukira/ButtonUndo3.png", "SceneLukira/ButtonUndo3.png");
    undoButton = undo.get();
    undoButton->setCallback([this](lk::scene::Node* sender) { ButtonUndoCallback(sender); });
    undoButton->setPosition(60, 384);
    RefPtr<lk::nodes::MenuItemImage> colourState =
        pictures::button("SceneLukira/ButtonCrayon2.png", "SceneLukira/ButtonCrayon2.png");
    RefPtr<lk::nodes::MenuItemImage> patternState =
        pictures::button("SceneLukira/ButtonCrayon1.png", "SceneLukira/ButtonCrayon1.png");
    // The order of the states gives the index its meaning: 0 is colour, 1 is pattern, as
    // ButtonCrayonCallback reads it.
    RefPtr<lk::nodes::MenuItemToggle> toggle =
        lk::nodes::MenuItemToggle::create({colourState.get(), patternState.get()},
                                          [this](lk::scene::Node* sender) { ButtonCrayonCallback(sender); });
    crayonToggle = toggle.get();
    crayonToggle->setPosition(toggleHome());
    RefPtr<lk::nodes::Menu> buttons =
        lk::nodes::Menu::create({backButton, captureButton, undoButton, crayonToggle});
    menu = buttons.get();
    // With the menu at the origin, the items' positions are screen positions.
    menu->setPosition(0, 0);
    addChild(menu, 5);

    RefPtr<lk::nodes::ParticleSystem> stars = lk::nodes::ParticleFlower::create();
    sparkles = stars.get();
    sparkles->setTexture(lk::nodes::TextureCache::shared().addImage("gfx/Stars.png"));
    sparkles->posVar = Vec2(10, 10);
    sparkles->life = 0.5f;
    sparkles->lifeVar = 0.5f;
    // No stars come out until something raises the rate.
    sparkles->setEmissionRate(0);
    addChild(sparkles, 10);
}

// Gives the background and each part the same set: a canvas for baked paint, a node for fresh
// strokes, and a pattern layer whose inner clip uses those strokes as its stencil. The part lists
// made here are all indexed like partClips.
void SceneLukiraVector::createCanvases() {
    const lk::Size win = GlobalVar::winSize;
    RefPtr<lk::nodes::DrawNode> strokes = lk::nodes::DrawNode::create();
    backgroundStrokes = strokes.get();
    addChild(backgroundStrokes, 1);
    RefPtr<lk::nodes::RenderTexture> canvas =
        lk::nodes::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    // When the canvas cannot be made, backgroundCanvas stays null, so users of the pointer have to
    // check it.
    if (canvas) {
        backgroundCanvas = canvas.get();
        backgroundCanvas->setPosition(win.width / 2, win.height / 2);
        addChild(backgroundCanvas, 0, 99);
    }
    RefPtr<lk::scene::Layer> patternLayer = lk::scene::Layer::create();
    backgroundPatternLayer = patternLayer.get();
    addChild(backgroundPatternLayer, 1);
    // The strokes are the stencil, so a pattern placed in this clip shows only where the finger
    // has drawn.
    RefPtr<lk::nodes::ClippingNode> fillClip = lk::nodes::ClippingNode::create(backgroundStrokes);
    backgroundFillClip = fillClip.get();
    backgroundPatternLayer->addChild(backgroundFillClip, 0);

    for (size_t n = 0; n < partClips.size(); ++n) {
        // The canvas covers the part's box on whole design units, so its
        // pixels fall on the screen's and nothing of the part is cut.
        lk::Rect box = partSprites[n]->getBoundingBox();
        float left = std::floor(box.minX()), bottom = std::floor(box.minY());
        // A box from 100.5 to 180.25 gives left 100 and width 181 - 100 = 81. A box without extent
        // could give 0, so at least 1 is asked for.
        int width = std::max(1, static_cast<int>(std::ceil(box.maxX()) - left));
        int height = std::max(1, static_cast<int>(std::ceil(box.maxY()) - bottom));
        RefPtr<lk::nodes::RenderTexture> partCanvas = lk::nodes::RenderTexture::create(width, height);
        // Pushed even when null, to keep the index in step with the part; readers must check the
        // entry.
        partCanvases.push_back(partCanvas.get());
        if (partCanvas) {
            partCanvas->setViewOrigin(Vec2(left, bottom));
            // The position is the canvas's centre: left 100 and width 81 give x 140.5.
            partCanvas->setPosition(left + static_cast<float>(width) / 2,
                                    bottom + static_cast<float>(height) / 2);
            partClips[n]->addChild(partCanvas, 2);
            // Its bakes are cut to the part (bakePart), so the clip may
            // leave the stencil out when the canvas is all it shows.
            partClips[n]->setPreclipped(partCanvas.get());
        }
        RefPtr<lk::nodes::DrawNode> partStroke = lk::nodes::DrawNode::create();
        partStrokes.push_back(partStroke.get());
        partClips[n]->addChild(partStroke, 2);
        RefPtr<lk::scene::Layer> partLayer = lk::scene::Layer::create();
        partPatternLayers.push_back(partLayer.get());
        partClips[n]->addChild(partLayer, 2);
        // This clip sits inside the part's clip, so a pattern shows only where the strokes and the
        // part's shape overlap.
        RefPtr<lk::nodes::ClippingNode> partFill = lk::nodes::ClippingNode::create(partStroke.get());
        partFillClips.push_back(partFill.get());
        partLayer->addChild(partFill, 2);
    }
}

void SceneLukiraVector::cacheStillPicture() {
    // The screen from the white up to the part clips: the background's
    // painting and strokes, the part images and the outline, the tray, the
    // restored figure and the parts' paint. What a finger paints and the
    // tray while it slides change, and draw apart from the picture then.
    std::vector<lk::scene::Node*> still{whiteLayer};
    still.insert(still.end(), whiteTiles.begin(), whiteTiles.end());
    // Stays null unless earlier work was restored, as does savedFigure below; the restoring
    // therefore has to come before this method.
    if (savedBackground) still.push_back(savedBackground);
    for (lk::scene::Node* node :
         {static_cast<lk::scene::Node*>(backgroundCanvas), static_cast<lk::scene::Node*>(backgroundStrokes),
          static_cast<lk::scene::Node*>(backgroundPatternLayer)})
        if (node) still.push_back(node);
    still.insert(still.end(), partSprites.begin(), partSprites.end());
    still.push_back(lineArt);
    // The crayon cap stands over the part clips, where the photo's dimmer
    // comes between them: it draws in place, so the picture does not change
    // when the dimmer comes and goes.
    for (Sprite* tool : tools)
        if (tool != crayonCap) still.push_back(tool);
    if (savedFigure) still.push_back(savedFigure);
    still.insert(still.end(), partClips.begin(), partClips.end());
    setSubtreeDrawer(lk::nodes::DrawingCache::create(still));
}

// Does nothing each frame; the curtain's loading runs as a scheduled step under its own key
// instead.
void SceneLukiraVector::update(float) {}

// There is no opening animation to wait for: afterOpening runs at once and lifts the freeze again.
void SceneLukiraVector::playOpening() {
    freeze = true;
    afterOpening();
}

void SceneLukiraVector::afterOpening() {
    freeze = false;
    // Comes before the prefetch, whose textures may have no sprite using them yet.
    lk::nodes::TextureCache::shared().removeUnusedTextures();
    // The curtain that closes when the child leaves comes in now, decoded
    // on worker threads and uploaded in bands of rows over a few frames
    // (the same budget a frame as the chooser's), while the child paints.
    CustomVar::prefetchCurtain();
    schedule(
        [this](float) {
            // The first limit is left wide open, so the pixel budget alone bounds a frame's work.
            // A result of 0 ends the loading by removing this step.
            if (lk::nodes::TextureCache::shared().uploadPrefetched(
                    SIZE_MAX, ScenePilihGambar::kUploadPixelsPerFrame) == 0)
                unschedule(kCurtainLoadingKey);
        },
        0, kCurtainLoadingKey);
}

void SceneLukiraVector::unfreeze() { freeze = false; }

// --- tools -------------------------------------------------------------

bool SceneLukiraVector::selectToolAt(Vec2 point) {
    // Runs from the eraser down, so where boxes overlap the higher index wins. The chosen tool is
    // skipped: a tap on it alone selects nothing and returns false.
    for (int k = kEraser; k >= 0; --k) {
        if (k == currentTool || !tools[k]->getBoundingBox().containsPoint(point)) continue;
        TaviAudio::playEffect("sfx/pop");
        colour_names::sayCrayon(k);
        // Both moves are relative and assume that the tools stand still, so the screen stays
        // frozen until the 0.25 s move has ended and unfreeze runs.
        freeze = true;
        Sprite* previous = tools[currentTool];
        previous->runAction(EaseBackOut::create(MoveBy::create(0.25f, Vec2(kToolStickOut, 0))));
        tools[k]->runAction(
            Sequence::create(EaseBackOut::create(MoveBy::create(0.25f, Vec2(-kToolStickOut, 0))),
                             CallFunc::create([this] { unfreeze(); })));
        // Set at once, not when the move ends, so that the tray already counts the new tool as the
        // one standing out.
        currentTool = k;
        return true;
    }
    return false;
}

// Uses the box piece's present position, so the area moves away with the tray when it slides.
bool SceneLukiraVector::isInsideCrayonBox(Vec2 point) const {
    return crayonBoxBack->getBoundingBox().containsPoint(point);
}

void SceneLukiraVector::ButtonCrayonCallback(lk::scene::Node*) {
    if (freeze) return;
    // Read from the toggle and not flipped here, so the mode follows the state that the button
    // shows.
    patternMode = crayonToggle->getSelectedIndex() == 1;
    const std::vector<std::string>& images = patternMode ? patternCrayonImages : colourCrayonImages;
    // Only the twelve crayon sprites change their image; they keep their places and indices, and
    // the eraser is the same in both modes.
    for (int k = 0; k < kCrayonCount; ++k) TaviRes::initSprite(crayons[k], images[k], false);
    TaviAudio::playEffect("sfx/touch");
    if (patternMode) colour_names::sayPattern();
}

// Dims the tray to 60 of 255, about a quarter, and does not make it invisible; only the toggle
// disappears.
void SceneLukiraVector::hideTools() {
    for (Sprite* tool : tools) tool->setOpacity(60);
    crayonToggle->setVisible(false);
}

void SceneLukiraVector::showTools() {
    for (Sprite* tool : tools) tool->setOpacity(255);
    crayonToggle->setVisible(true);
}

// Dims everything when the point lies on any one tool, and restores it when the point is on
// neither a tool nor the toggle. The first hit is enough, so the search stops there.
void SceneLukiraVector::dimToolsAt(Vec2 point) {
    bool hidden = false;
    for (Sprite* tool : tools) {
        if (tool->getBoundingBox().containsPoint(point)) {
            hideTools();
            hidden = true;
            break;
        }
    }
    // The toggle's box is tested even while it is invisible, so the tray stays dim as long as the
    // finger is over it.
    if (crayonToggle->getBoundingBox().containsPoint(point)) {
        if (!hidden) hideTools();
    } else if (!hidden) {
        showTools();
    }
}

void SceneLukiraVector::slideToolsAway() {
    // Repeated calls while the tray is away change nothing, so the move is not restarted.
    if (toolsAway) return;
    toolsAway = true;
    undoButton->setVisible(false);
    for (size_t k = 0; k < tools.size(); ++k) {
        // Stops a return that is still running, so two moves do not pull at the same tool. The
        // target is computed from the home and not from the present place, so an interrupted slide
        // adds no drift: a home at x 1010 always gives 1260.
        tools[k]->stopActionByTag(kTrayActionTag);
        lk::actions::Action* move =
            tools[k]->runAction(backOutMove(0.5f, Vec2(toolHomes[k].x + kTrayAwayDistance, toolHomes[k].y)));
        move->setTag(kTrayActionTag);
    }
    crayonToggle->stopActionByTag(kTrayActionTag);
    // The toggle is not in tools and has no recorded home, so it moves from where it stands;
    // returnTools brings it back to the fixed toggleHome.
    Vec2 toggleAt = crayonToggle->getPosition();
    crayonToggle->runAction(backOutMove(0.5f, Vec2(toggleAt.x + kTrayAwayDistance, toggleAt.y)))
        ->setTag(kTrayActionTag);
}

void SceneLukiraVector::returnTools() {
    if (!toolsAway) return;
    toolsAway = false;
    undoButton->setVisible(true);
    for (size_t k = 0; k < tools.size(); ++k) {
        tools[k]->stopActionByTag(kTrayActionTag);
        // The chosen tool returns to its place out of the box, the others to their homes: with a
        // home at x 1010 that is 960 against 1010.
        float x = static_cast<int>(k) == currentTool ? toolHomes[k].x - kToolStickOut : toolHomes[k].x;
        tools[k]->runAction(backOutMove(0.5f, Vec2(x, toolHomes[k].y)))->setTag(kTrayActionTag);
    }
    crayonToggle->stopActionByTag(kTrayActionTag);
    crayonToggle->runAction(backOutMove(0.5f, toggleHome()))->setTag(kTrayActionTag);
}

// Hiding the menu takes the buttons and the toggle with it while their own visible flags stay as
// they were, so showing it again does not bring back an undo button that slideToolsAway has
// hidden.
void SceneLukiraVector::setTrayShown(bool shown) {
    for (Sprite* tool : tools) tool->setVisible(shown);
    menu->setVisible(shown);
}
