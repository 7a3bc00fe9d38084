// The colouring screen's painting: one followed touch at a time; a touch
// that starts on a tool changes tools, one that starts in a part paints only
// that part, one that starts elsewhere paints the background. Strokes follow
// the finger in stroke nodes and are baked into the canvases while the
// frame grows heavy and when the finger lifts.
#include <cstdio>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/input/touch.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/menu_item_toggle.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"
#include "scenes/colouring/scene_lukira_vector.h"
#include "scenes/scene_pictures.h"
#include "services/global_var.h"
#include "services/tavi_res.h"

using namespace lk::actions;
using lk::Vec2;

namespace {

// Spacing of pattern tiles in layer units. fillPartPattern derives its tile counts from this but
// places the tiles with a literal 100, so the two have to change together.
constexpr float kPatternStep = 100.0f;
// Both bake limits are compared with the vertices of the whole last frame, not with those of the
// stroke alone.
constexpr uint32_t kPartBakeVertices = 10000;
constexpr uint32_t kBackgroundBakeVertices = 5000;
constexpr float kStrokeClearDelay = 0.05f;
constexpr float kStarRate = 100.0f;
constexpr float kStarBurst = 0.25f;
// Marks the timer that ends a star burst, so that the next lift can stop that timer alone.
constexpr int kBurstActionTag = 2;

lk::RefPtr<lk::nodes::Sprite> patternTile(int tool) {
    char name[40];
    std::snprintf(name, sizeof name, "SceneLukira/Pola%d.png", tool + 1);
    return pictures::sheet(name);
}

uint32_t verticesDrawnLastFrame() { return lk::director::Director::instance().getVerticesDrawnLastFrame(); }

}  // namespace

// Returning true keeps the touch followed until it lifts. A touch on a tool or the crayon box
// leaves selectedPart at -1 and backgroundChosen false, so its moves draw nothing and its end only
// returns the tools.
bool SceneLukiraVector::onTouchBegan(const lk::input::Touch& touch) {
    if (trackedTouchId != -1) return false;
    if (freeze) return false;
    trackedTouchId = touch.getId();
    touchPainted = false;
    touchStepOpen = false;
    Vec2 point = convertTouchToNodeSpace(touch);

    sparkles->setPosition(point);
    sparkles->setEmissionRate(0);
    backgroundChosen = false;
    selectedPart = -1;
    backgroundStrokes->clear();
    for (lk::nodes::DrawNode* strokes : partStrokes) strokes->clear();
    // A delayed clear left from the last touch removes a fixed number of the oldest segments. Left
    // running, it would eat into the new stroke, and it would also hold off the first bake.
    backgroundStrokes->stopAllActions();

    if (selectToolAt(point) || isInsideCrayonBox(point)) return true;

    int part = hitPart(touch);
    if (part >= 0) {
        hasChanges = true;
        selectedPart = part;
        // The old pattern goes whatever the tool; only a pattern tool lays a new one, and it does
        // so at once, before the finger moves.
        partFillClips[part]->removeAllChildren();
        if (paintsPattern()) fillPartPattern(part);
        return true;
    }
    beginBackgroundTouch(point);
    return true;
}

int SceneLukiraVector::hitPart(const lk::input::Touch& touch) const {
    // The first sprite with paint under the finger wins, so where parts overlap the lower index is
    // chosen.
    for (size_t n = 0; n < partSprites.size(); ++n) {
        if (tapsOnNonTransparent(static_cast<int>(n), partSprites[n]->convertTouchToNodeSpace(touch)))
            return static_cast<int>(n);
    }
    return -1;
}

// Chosen before the tiles are searched, so that strokes follow the finger even when no tile lies
// under it. The first tile that holds the point triggers the one fill.
void SceneLukiraVector::beginBackgroundTouch(Vec2 point) {
    backgroundChosen = true;
    for (lk::nodes::Sprite* tile : whiteTiles) {
        if (!tile->getBoundingBox().containsPoint(point)) continue;
        backgroundFillClip->removeAllChildren();
        hasChanges = true;
        if (paintsPattern()) {
            fillBackgroundPattern();
        } else {
            lk::Color3B colour = colours[currentTool];
            backgroundFillClip->addChild(
                lk::nodes::LayerColor::create(lk::Color4B(colour.r, colour.g, colour.b, 255)));
        }
        return;
    }
    // Outside every tile: the strokes still draw, over the previous fill.
}

// The eraser never lays a pattern: in pattern mode it still fills and strokes with its own entry
// in colours.
bool SceneLukiraVector::paintsPattern() const { return patternMode && currentTool != kEraser; }

// Lays tiles from 50 inside the part's lower left corner, running past the far edges so that no
// strip stays bare. For a width of 250 centred at 400, cols is 3 and the inclusive loop places
// four columns, at 325, 425, 525 and 625, while the part ends at 525.
void SceneLukiraVector::fillPartPattern(int part) {
    lk::nodes::Sprite* sprite = partSprites[part];
    const float w = sprite->getContentSize().width, h = sprite->getContentSize().height;
    const Vec2 centre = sprite->getPosition();
    const int cols = static_cast<int>(w / kPatternStep + 1), rows = static_cast<int>(h / kPatternStep + 1);
    const int startX = static_cast<int>(centre.x - w * 0.5f + 50),
              startY = static_cast<int>(centre.y - h * 0.5f + 50);
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            lk::RefPtr<lk::nodes::Sprite> tile = patternTile(currentTool);
            tile->setPosition(static_cast<float>(startX + 100 * c), static_cast<float>(startY + 100 * r));
            partFillClips[part]->addChild(tile);
        }
    }
}

void SceneLukiraVector::fillBackgroundPattern() {
    const lk::Size win = GlobalVar::winSize;
    // A width of 1280 gives cols = 13, so 14 tiles a row. The first row then starts at 640 - 512 +
    // 50 = 178 and the others at 50; at a width of 1024 all rows start at 50.
    const int cols = static_cast<int>(win.width / kPatternStep + 1),
              rows = static_cast<int>(win.height / kPatternStep + 1);
    for (int r = 0; r <= rows; ++r) {
        // The first row starts where the design area begins; the others at 50.
        float x = r == 0 ? static_cast<float>(static_cast<int>(win.width * 0.5f - 512 + 50)) : 50.0f;
        for (int c = 0; c <= cols; ++c) {
            lk::RefPtr<lk::nodes::Sprite> tile = patternTile(currentTool);
            tile->setPosition(x + kPatternStep * static_cast<float>(c),
                              50.0f + kPatternStep * static_cast<float>(r));
            backgroundFillClip->addChild(tile);
        }
    }
}

// Looks the point up in the image kept with the texture, so a part without one cannot be hit. Any
// non-zero channel counts as a hit, not alpha alone.
bool SceneLukiraVector::tapsOnNonTransparent(int partIndex, Vec2 point) const {
    if (partIndex < 0 || partIndex >= static_cast<int>(partSprites.size())) return false;
    const lk::nodes::Texture* texture = partSprites[partIndex]->getTexture();
    const lk::image::Image* mask = texture ? texture->image() : nullptr;
    if (!mask || mask->empty()) return false;
    const int w = mask->width(), h = mask->height();
    if (point.x < 0 || point.y < 0 || point.x > static_cast<float>(w) || point.y > static_cast<float>(h))
        return false;
    // The range check lets a point exactly on the far edge through; the modulo keeps its index
    // inside the buffer.
    const int column = static_cast<int>(point.x) % w;
    // Node space counts up from the bottom, image rows down from the top: with h = 200, y = 30
    // reads row 170.
    const int row = static_cast<int>(static_cast<float>(h) - point.y) % h;
    // Four bytes a pixel, rows without padding: with w = 100, row 2 and column 5 start at byte
    // 820.
    const uint8_t* pixel =
        mask->bytes().data() + (static_cast<size_t>(row) * static_cast<size_t>(w) + column) * 4;
    return pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0 || pixel[3] != 0;
}

void SceneLukiraVector::onTouchMoved(const lk::input::Touch& touch) {
    if (touch.getId() != trackedTouchId) return;
    Vec2 point = convertTouchToNodeSpace(touch);
    sparkles->setPosition(point);
    // Starting each segment where the last move ended joins the stroke without gaps.
    const Vec2 from = strokePoint(touch.getPreviousLocation()), to = strokePoint(touch.getLocation());
    const lk::Color3B colour = colours[currentTool];
    const lk::Color4F strokeColour(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f);

    if (selectedPart != -1) {
        dimToolsAt(point);
        partStrokes[selectedPart]->drawSegment(from, to, brushRadius(), strokeColour);
        // Only a drawn segment counts as painting: a tap that lays a pattern without moving is
        // baked but not reported to notePartRubbed.
        touchPainted = true;
        // A running action here means a delayed clear is still waiting. Say 40 segments are baked
        // and 10 follow: a second bake now would note 50, the first clear would take 40, and the
        // second would then take up to 40 segments that no canvas holds.
        if (verticesDrawnLastFrame() > kPartBakeVertices &&
            backgroundStrokes->getNumberOfRunningActions() == 0) {
            bakePart(selectedPart);
            clearStrokesLater(true);
        }
        slideToolsAway();
    } else if (backgroundChosen) {
        dimToolsAt(point);
        backgroundStrokes->drawSegment(from, to, brushRadius(), strokeColour);
        if (verticesDrawnLastFrame() > kBackgroundBakeVertices &&
            backgroundStrokes->getNumberOfRunningActions() == 0) {
            bakeBackground();
            clearStrokesLater(false);
        }
        slideToolsAway();
    }
}

void SceneLukiraVector::onTouchEnded(const lk::input::Touch& touch) {
    if (touch.getId() != trackedTouchId) return;
    trackedTouchId = -1;
    // The timer of an earlier burst would cut this one short: after a second lift 0.1 s later, the
    // stars would stop after 0.15 s instead of 0.25 s.
    sparkles->stopActionByTag(kBurstActionTag);
    sparkles->setEmissionRate(kStarRate);
    sparkles
        ->runAction(
            Sequence::create(DelayTime::create(kStarBurst), CallFunc::create([this] { setEmitterZero(); })))
        ->setTag(kBurstActionTag);

    if (selectedPart != -1) {
        bakePart(selectedPart);
        showTools();
        // Kept aside because selectedPart is reset before the report, which may start the
        // celebration and freeze the screen.
        const int rubbed = selectedPart;
        selectedPart = -1;
        hasChanges = true;
        if (touchPainted) notePartRubbed(rubbed, currentTool == kEraser);
    } else if (backgroundChosen) {
        bakeBackground();
        showTools();
        backgroundChosen = false;
        hasChanges = true;
    }
    returnTools();
}

void SceneLukiraVector::setEmitterZero() { sparkles->setEmissionRate(0); }

Vec2 SceneLukiraVector::strokePoint(Vec2 worldPoint) const { return convertToNodeSpace(worldPoint); }

// Read anew for each segment, so a change of the brush's box shows from the next one on; a box 30
// high gives a radius of 15.
float SceneLukiraVector::brushRadius() const { return brush->getBoundingBox().size.height / 2; }

// Begins without clearing, so the content is added over what earlier bakes left. A null canvas is
// skipped.
void SceneLukiraVector::bake(lk::nodes::RenderTexture* canvas, lk::scene::Node* content) {
    if (!canvas) return;
    canvas->begin();
    canvas->visit(content);
    canvas->end();
}

// While a pattern is painted the pattern layer is baked in place of the bare strokes, yet noteBake
// is told about stroke segments in both cases.
void SceneLukiraVector::bakePart(int part) {
    lk::scene::Node* content = paintsPattern() ? static_cast<lk::scene::Node*>(partPatternLayers[part])
                                               : static_cast<lk::scene::Node*>(partStrokes[part]);
    noteBake(partCanvases[part], partStrokes[part]->segmentCount() > 0);
    // Cut to the part as its clip cuts, so the canvas holds only pixels that
    // show and the part's clip may leave the stencil work out for it.
    if (partCanvases[part]) partCanvases[part]->addThrough(content, partSprites[part], 0);
}

void SceneLukiraVector::bakeBackground() {
    // In pattern mode the fill clip holds the eraser's white layer as well.
    lk::scene::Node* content = patternMode ? static_cast<lk::scene::Node*>(backgroundPatternLayer)
                                           : static_cast<lk::scene::Node*>(backgroundStrokes);
    noteBake(backgroundCanvas, backgroundStrokes->segmentCount() > 0);
    bake(backgroundCanvas, content);
}

void SceneLukiraVector::clearStrokesLater(bool parts) {
    // Only what the bake holds goes: the segments drawn during the delay
    // are in no canvas yet and stay until the next bake.
    std::vector<size_t> baked;
    if (parts) {
        // Counts are taken for all parts though only the selected one was baked; onTouchBegan
        // emptied the others, so theirs are 0.
        for (lk::nodes::DrawNode* strokes : partStrokes) baked.push_back(strokes->segmentCount());
    } else {
        baked.push_back(backgroundStrokes->segmentCount());
    }
    // The counts are copied into the callback, since the local vector is gone by the time it runs.
    auto clearBaked = [this, parts, baked] {
        if (!parts) return backgroundStrokes->removeOldestSegments(baked[0]);
        for (size_t n = 0; n < partStrokes.size(); ++n) partStrokes[n]->removeOldestSegments(baked[n]);
    };
    // The timer runs on backgroundStrokes for parts too: that is the node onTouchMoved checks
    // before a bake and onTouchBegan stops.
    backgroundStrokes->runAction(
        Sequence::create(DelayTime::create(kStrokeClearDelay), CallFunc::create(clearBaked)));
}
