// The colouring screen's layout and tools.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/event_dispatcher.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "tests/scenes/canvas_fixture.h"

using lk::Vec2;
using lk::scene::Node;

namespace {

// A child's place among its parent's children in draw order, -1 without a parent.
int placeAmongSiblings(Node* node) {
    if (!node->getParent()) return -1;
    const auto& children = node->getParent()->getChildren();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == node) return static_cast<int>(i);
    // Reached if the parent does not list the node among its children, so a one-sided parent link
    // also gives -1.
    return -1;
}

// Copies a vector of derived pointers into one of Node pointers, converting each element, because
// the two vector types do not convert into each other. Order is kept, and an empty vector gives an
// empty run.
template <typename T>
std::vector<Node*> run(const std::vector<T*>& nodes) {
    return std::vector<Node*>(nodes.begin(), nodes.end());
}

// One row of the canvas's scene graph: a node, or a run of nodes read
// through a vector accessor, with its parent, local z-order, tag
// (Node::kInvalidTag: none) and place among its parent's children in draw
// order. A run under one parent stands at consecutive places from `place`;
// a run with a parent per node (the per-part children) at `place` in each.
struct GraphRow {
    const char* name;
    std::vector<Node*> nodes;
    std::vector<Node*> parents;  // one, or one per node
    int z;
    int tag;
    int place;
};

}  // namespace

TEST_F(CanvasTest, OpensWithoutWorkFilesOnWhiteWithCrayon11OutAndColourCrayons) {
    SceneLukiraVectorProbe canvas = open();
    EXPECT_EQ(canvas.s->getTag(), 1);
    EXPECT_EQ(canvas.savedBackground(), nullptr);
    EXPECT_EQ(canvas.savedFigure(), nullptr);
    EXPECT_FALSE(canvas.freeze());
    // Tools 0 to 11 are the crayons and 12 is the eraser; crayon 11 is the one chosen at the
    // start.
    EXPECT_EQ(canvas.currentTool(), 11);
    ASSERT_EQ(canvas.tools().size(), 17u);
    for (int k = 0; k < 17; ++k) {
        // The current crayon stands 50 units left of its home. Crayon 11 has its home at (1010,
        // 589) and so shows at (960, 589).
        Vec2 expected = canvas.toolHomes()[k] - Vec2(k == 11 ? 50.0f : 0.0f, 0);
        EXPECT_EQ(canvas.tools()[k]->getPosition(), expected) << k;
    }
    // The homes are 48 units apart. Crayon 3 lies at 61 + 144 = 205 and crayon 5 at 61 + 240 =
    // 301, the heights the later tests touch.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(canvas.toolHomes()[k], Vec2(1010, 61.0f + 48.0f * k));
    EXPECT_TRUE(shows(canvas.crayons()[0], "SceneLukira/CrayonWarna01Merah.png"));
    // Picture numbers start at 1, tool indices at 0, so crayon 11 shows picture 12.
    EXPECT_TRUE(shows(canvas.crayons()[11], "SceneLukira/CrayonWarna12CoklatTua.png"));
    EXPECT_EQ(canvas.toolHomes()[12], Vec2(1016, 89));
    EXPECT_EQ(canvas.crayonToggle()->getSelectedIndex(), 0u);
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992, 562));
}

// On a 5:4 screen (960 units shown) the whole tray stands 64 units further
// left, at the visible edge, slides away from there and comes back to it.
TEST_F(CanvasTest, NarrowScreenMovesTheTrayToTheVisibleRightEdge) {
    // 960 of 1024 units are shown, which hides 64, or 32 on each side; relativeSize carries that
    // half as -32. Both are set before open(), so the canvas is laid out with them.
    GlobalVar::winSize = {960, 768};
    GlobalVar::relativeSize = {-32, 0};
    SceneLukiraVectorProbe canvas = open();
    for (int k = 0; k < 12; ++k) EXPECT_EQ(canvas.toolHomes()[k], Vec2(1010 - 64, 61.0f + 48.0f * k));
    EXPECT_EQ(canvas.toolHomes()[12], Vec2(1016 - 64, 89));
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992 - 64, 562));
    const Vec2 inPart = CustomVar::ArtPerawat[6];  // part 7
    touchDown(inPart.x, inPart.y);
    // The move turns the press into a stroke, and the stroke is what sends the tray away.
    touchMove(inPart.x + 5, inPart.y);
    step(0.6f);
    // The home is 1010 - 64 = 946, and the slide adds 250, giving 1196. The distance is the same
    // as at full width.
    EXPECT_EQ(canvas.tools()[0]->getPosition(), Vec2(1010 - 64 + 250, 61));
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992 - 64 + 250, 562));
    touchUp(inPart.x + 5, inPart.y);
    step(0.6f);
    EXPECT_EQ(canvas.tools()[0]->getPosition(), Vec2(1010 - 64, 61));
    // Crayon 11 is still the current one, so it comes back to its place 50 units out, 896, and not
    // to its home at 946.
    EXPECT_EQ(canvas.tools()[11]->getPosition(), Vec2(1010 - 64 - 50, 589));
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992 - 64, 562));
    // A tap on crayon 0 where it shows at this width picks it.
    tap(1010 - 64 - 70, 61);
    // Longer than the quarter-second freeze that follows a choice.
    step(0.3f);
    EXPECT_EQ(canvas.currentTool(), 0);
}

// Every tool can be picked with a child's fingertip: somewhere on screen is
// a 44 x 44 square where every point picks that tool and no other (the
// toggle's menu first, then the tools from the eraser down, as a touch is
// answered).
TEST_F(CanvasTest, EveryToolHasAFingertipSquareOfItsOwn) {
    SceneLukiraVectorProbe canvas = open();
    // A marker for the toggle, outside the tool indices 0 to 12 and the -1 for no tool.
    constexpr int kToggle = 99;
    // The first box that contains the point wins, so where two tools overlap the one with the
    // higher index is picked. A bare spot gives -1, which matches no wanted tool.
    auto picked = [&](Vec2 p) {
        if (canvas.crayonToggle()->getBoundingBox().containsPoint(p)) return kToggle;
        for (int k = 12; k >= 0; --k)
            if (canvas.tools()[k]->getBoundingBox().containsPoint(p)) return k;
        return -1;
    };
    std::vector<int> wanted{kToggle};
    for (int k = 0; k <= 12; ++k) wanted.push_back(k);
    for (int tool : wanted) {
        bool found = false;
        // Slides the square's lower left corner over the right part of the screen, from x 700 to
        // 980 in steps of 2 and from y 0 to 724 in steps of 1. Both loops stop at the first square
        // that fits.
        for (float y = 0; y + 44 <= 768 && !found; y += 1) {
            for (float x = 700; x + 44 <= 1024 && !found; x += 2) {
                bool all = true;
                // Samples the square every 11 units, edges included: 5 by 5, or 25 points. One
                // point that picks another tool rejects the square.
                for (float dy = 0; dy <= 44 && all; dy += 11)
                    for (float dx = 0; dx <= 44 && all; dx += 11) all = picked({x + dx, y + dy}) == tool;
                found = all;
            }
        }
        EXPECT_TRUE(found) << "tool " << tool;
    }
}

// The canvas's scene graph as it opens (eight parts, no work files), one
// row per node or run of nodes, in draw order under each parent (z-order,
// ties in insertion order).
TEST_F(CanvasTest, NodesHaveTheirZOrdersTagsAndInsertionOrder) {
    SceneLukiraVectorProbe canvas = open();
    Node* layer = canvas.s;
    // The places in the table below are fixed numbers that build on these counts, so a different
    // count ends the test here instead of failing row after row.
    ASSERT_EQ(canvas.partSprites().size(), 8u);
    ASSERT_EQ(canvas.whiteTiles().size(), 20u);
    ASSERT_EQ(canvas.crayons().size(), 12u);
    ASSERT_NE(canvas.backgroundCanvas(), nullptr);
    constexpr int kNone = Node::kInvalidTag;
    // Named because they serve twice: as rows of their own, and as the parents of the per-part
    // rows.
    const std::vector<Node*> clips = run(canvas.partClips()), patternLayers = run(canvas.partPatternLayers());
    // Places under the screen add up from the runs before them: the white layer at 0 and 20 tiles
    // from 1 put backgroundCanvas at 21, and the 12 crayons from 35 put crayonBoxFront at 47. A
    // node added in the middle moves the place of every later row with the same parent.
    const std::vector<GraphRow> graph{
        {"white layer", {canvas.whiteLayer()}, {layer}, 0, kNone, 0},
        {"whiteTiles", run(canvas.whiteTiles()), {layer}, 0, kNone, 1},
        {"backgroundCanvas", {canvas.backgroundCanvas()}, {layer}, 0, 99, 21},
        {"brush", {canvas.brush()}, {layer}, 1, kNone, 22},
        {"backgroundStrokes", {canvas.backgroundStrokes()}, {layer}, 1, kNone, 23},
        {"backgroundPatternLayer", {canvas.backgroundPatternLayer()}, {layer}, 1, kNone, 24},
        {"partSprites", run(canvas.partSprites()), {layer}, 2, 9, 25},
        {"lineArt", {canvas.lineArt()}, {layer}, 2, kNone, 33},
        {"crayonBoxBack", {canvas.crayonBoxBack()}, {layer}, 2, kNone, 34},
        {"crayons", run(canvas.crayons()), {layer}, 2, kNone, 35},
        {"crayonBoxFront", {canvas.crayonBoxFront()}, {layer}, 2, kNone, 47},
        {"eraser", {canvas.eraser()}, {layer}, 2, kNone, 48},
        {"eraserCap", {canvas.eraserCap()}, {layer}, 2, kNone, 49},
        {"partClips", clips, {layer}, 3, kNone, 50},
        {"crayonCap", {canvas.crayonCap()}, {layer}, 4, kNone, 58},
        {"menu", {canvas.menu()}, {layer}, 5, kNone, 59},
        {"sparkles", {canvas.sparkles()}, {layer}, 10, kNone, 60},
        {"backButton", {canvas.backButton()}, {canvas.menu()}, 0, kNone, 0},
        {"captureButton", {canvas.captureButton()}, {canvas.menu()}, 0, kNone, 1},
        {"undoButton", {canvas.undoButton()}, {canvas.menu()}, 0, kNone, 2},
        {"crayonToggle", {canvas.crayonToggle()}, {canvas.menu()}, 0, kNone, 3},
        {"backgroundFillClip", {canvas.backgroundFillClip()}, {canvas.backgroundPatternLayer()}, 0, kNone, 0},
        {"partCanvases", run(canvas.partCanvases()), clips, 2, kNone, 0},
        {"partStrokes", run(canvas.partStrokes()), clips, 2, kNone, 1},
        {"partPatternLayers", patternLayers, clips, 2, kNone, 2},
        {"partFillClips", run(canvas.partFillClips()), patternLayers, 2, kNone, 0},
    };
    // Rows are named in messages by the row's name, and a run's node by its index.
    std::vector<std::pair<Node*, std::string>> labels{{layer, "the screen"}};
    // Holds the list by reference, so it also finds the rows entered further down. An unlisted
    // node gets a fixed text, which makes an extra child visible in the comparison of names.
    auto label = [&labels](Node* node) {
        for (const auto& entry : labels)
            if (entry.first == node) return entry.second;
        return std::string("a node not in the table");
    };
    std::vector<Node*> parents;
    for (const GraphRow& row : graph) {
        // Decides how a run is read. With one parent its nodes stand side by side, so crayons[3]
        // is expected at 35 + 3 = 38. With a parent per node, each is expected at the same place
        // under its own parent, as partStrokes at 1 in every clip.
        const bool oneParent = row.parents.size() == 1;
        ASSERT_TRUE(oneParent || row.parents.size() == row.nodes.size()) << row.name;
        for (size_t k = 0; k < row.nodes.size(); ++k) {
            Node* node = row.nodes[k];
            Node* parent = row.parents[oneParent ? 0 : k];
            const std::string name =
                row.nodes.size() == 1 ? row.name : row.name + ("[" + std::to_string(k) + "]");
            labels.emplace_back(node, name);
            ASSERT_NE(node, nullptr) << name;
            EXPECT_EQ(node->getParent(), parent) << name;
            EXPECT_EQ(node->getLocalZOrder(), row.z) << name;
            EXPECT_EQ(node->getTag(), row.tag) << name;
            EXPECT_EQ(placeAmongSiblings(node), row.place + (oneParent ? static_cast<int>(k) : 0)) << name;
            // Collects each parent once, so its children are compared a single time below.
            if (std::find(parents.begin(), parents.end(), parent) == parents.end()) parents.push_back(parent);
        }
    }
    // Under every parent of the table, its children in draw order are the
    // table's rows in order, and nothing else.
    for (Node* parent : parents) {
        // The expected list follows the order of the table, so rows under one parent must be
        // written in draw order. For the third clip it is partCanvases[2], partStrokes[2],
        // partPatternLayers[2].
        std::vector<std::string> expected, shown;
        for (const GraphRow& row : graph)
            for (size_t k = 0; k < row.nodes.size(); ++k)
                if (row.parents[row.parents.size() == 1 ? 0 : k] == parent)
                    expected.push_back(label(row.nodes[k]));
        for (const auto& child : parent->getChildren()) shown.push_back(label(child.get()));
        EXPECT_EQ(shown, expected) << "children of " << label(parent);
    }
    // Looking up by tag must lead to the background canvas; no other row of the table has tag 99.
    EXPECT_EQ(layer->getChildByTag(99), canvas.backgroundCanvas());

    // Clipping: each clip's stencil and alpha threshold.
    struct ClipRow {
        lk::nodes::ClippingNode* clip;
        Node* stencil;
        float alphaThreshold;
    };
    // One clip for the background and two for each part, 17 in all. A part's clip is bounded by
    // the part's sprite, its fill clip by the strokes made in that part.
    std::vector<ClipRow> stencils{{canvas.backgroundFillClip(), canvas.backgroundStrokes(), 1.0f}};
    for (size_t n = 0; n < 8; ++n) {
        stencils.push_back({canvas.partClips()[n], canvas.partSprites()[n], 0.0f});
        stencils.push_back({canvas.partFillClips()[n], canvas.partStrokes()[n], 1.0f});
    }
    for (const ClipRow& row : stencils) {
        EXPECT_EQ(row.clip->getStencil(), row.stencil);
        EXPECT_EQ(row.clip->getAlphaThreshold(), row.alphaThreshold);
    }

    // Positions and sizes.
    EXPECT_EQ(canvas.whiteTiles()[0]->getPosition(), Vec2(-99.5f, 192));
    // The 20 tiles form two rows of ten, 137 units apart, at heights 192 and 576. The last one
    // stands at -99.5 + 1233 = 1133.5.
    EXPECT_EQ(canvas.whiteTiles()[19]->getPosition(), Vec2(-99.5f + 137 * 9, 576));
    for (size_t n = 0; n < 8; ++n) {
        EXPECT_EQ(canvas.partSprites()[n]->getPosition(), CustomVar::ArtPerawat[n]);
        // The part's canvas covers the part's box, no more.
        lk::Rect box = canvas.partSprites()[n]->getBoundingBox(),
                 shown = canvas.partCanvases()[n]->getBoundingBox();
        // The canvas must reach past both sides of the part or end level with them, but be less
        // than 2 units wider in total.
        EXPECT_LE(shown.minX(), box.minX());
        EXPECT_GE(shown.maxX(), box.maxX());
        EXPECT_LT(shown.size.width, box.size.width + 2);
    }
    EXPECT_EQ(canvas.lineArt()->getPosition(), Vec2(512, 326));
    EXPECT_EQ(canvas.backgroundCanvas()->getContentSize(), lk::Size(1024, 768));
    // The tests tap these two positions directly, (60, 708) to leave and (60, 60) for a photo, so
    // moving a button means changing those taps.
    EXPECT_EQ(canvas.backButton()->getPosition(), Vec2(60, 708));
    EXPECT_EQ(canvas.captureButton()->getPosition(), Vec2(60, 60));
    EXPECT_FALSE(canvas.brush()->isVisible());
    EXPECT_EQ(canvas.sparkles()->life, 0.5f);
    EXPECT_EQ(canvas.sparkles()->lifeVar, 0.5f);
    EXPECT_EQ(canvas.sparkles()->posVar, Vec2(10, 10));
    // The emitter exists from the start but gives off nothing yet.
    EXPECT_EQ(canvas.sparkles()->getEmissionRate(), 0.0f);
}

TEST_F(CanvasTest, ChoosingCrayon3While11IsCurrentSlidesBothAndFreezesForAQuarterSecond) {
    SceneLukiraVectorProbe canvas = open();
    touchDown(1010, 205);
    touchUp(1010, 205);
    // The pop comes first, then the spoken colour. Voice files count from 1, so crayon 3 says
    // number 04.
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect),
              (std::vector<std::string>{"sfx/pop.ogg", "sfx/voices_id/warna04.ogg"}));
    EXPECT_EQ(canvas.currentTool(), 3);
    EXPECT_TRUE(canvas.freeze());
    // 0.2 s lies inside the freeze of a quarter second; the 0.06 s further down bring it to 0.26
    // s, just past its end.
    step(0.2f);
    // Still frozen: a touch is refused and does not stay tracked.
    touchDown(1010, 301);
    EXPECT_EQ(canvas.trackedTouchId(), -1);
    touchUp(1010, 301);
    EXPECT_EQ(canvas.currentTool(), 3);
    step(0.06f);
    EXPECT_FALSE(canvas.freeze());
    // Both slides are over by the time the freeze ends: the old crayon is home and the new one is
    // 50 units out.
    EXPECT_EQ(canvas.crayons()[11]->getPosition(), canvas.toolHomes()[11]);
    EXPECT_EQ(canvas.crayons()[3]->getPosition(), canvas.toolHomes()[3] - Vec2(50, 0));
    // The next touch is handled normally.
    touchDown(1010, 301);
    touchUp(1010, 301);
    EXPECT_EQ(canvas.currentTool(), 5);
}

TEST_F(CanvasTest, TouchingTheCurrentCrayonWhereItOverlapsTheLowerOneSelectsTheLowerOne) {
    SceneLukiraVectorProbe canvas = open();
    // A taller current crayon, so that its box reaches into crayon 10's.
    canvas.crayons()[11]->setContentSize(lk::Size(170, 70));
    const Vec2 both(935, 558);  // left of the toggle
    ASSERT_TRUE(canvas.crayons()[11]->getBoundingBox().containsPoint(both));
    ASSERT_TRUE(canvas.crayons()[10]->getBoundingBox().containsPoint(both));
    // The point lies in both boxes. The crayon already in use gives way, so the touch reaches the
    // one below it.
    tap(both.x, both.y);
    EXPECT_EQ(canvas.currentTool(), 10);
    // Inside the box back on no other tool: consumed, nothing chosen, nothing painted.
    step(0.3f);
    // Drops the sounds of choosing crayon 10, so that the empty list below speaks for the next tap
    // alone.
    sound->clearEvents();
    tap(900, 620);
    EXPECT_EQ(canvas.currentTool(), 10);
    EXPECT_FALSE(canvas.hasChanges());
    EXPECT_TRUE(played(lk::sound::SoundEvent::Kind::PlayEffect).empty());
}

TEST_F(CanvasTest, PatternModeSwapsTheTwelveCrayonImagesButNotTheEraser) {
    SceneLukiraVectorProbe canvas = open();
    // Texture and rectangle are both remembered, because two pictures can share one texture and
    // differ just in the rectangle.
    lk::nodes::Texture* eraserTexture = canvas.eraser()->getTexture();
    const lk::Rect eraserRect = canvas.eraser()->getTextureRect();
    tap(992, 562);
    EXPECT_EQ(canvas.crayonToggle()->getSelectedIndex(), 1u);
    EXPECT_TRUE(canvas.patternMode());
    for (int k = 0; k < 12; ++k) {
        char name[40];
        // Picture numbers run from 01 to 12. The name takes 28 characters and its terminator,
        // which fits the buffer of 40.
        std::snprintf(name, sizeof name, "SceneLukira/CrayonPola%02d.png", k + 1);
        EXPECT_TRUE(shows(canvas.crayons()[k], name)) << name;
    }
    EXPECT_EQ(canvas.eraser()->getTexture(), eraserTexture);
    EXPECT_EQ(canvas.eraser()->getTextureRect(), eraserRect);
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect),
              (std::vector<std::string>{"sfx/touch.ogg", "sfx/voices_id/pola.ogg"}));
    tap(992, 562);
    EXPECT_FALSE(canvas.patternMode());
    EXPECT_TRUE(shows(canvas.crayons()[4], "SceneLukira/CrayonWarna05HijauTua.png"));
}

TEST_F(CanvasTest, ACrayonsColourIsSaidQuietlyInTheGamesLanguageAndANewChoiceCutsTheLastNameOff) {
    using Kind = lk::sound::SoundEvent::Kind;
    // Language 1 plays from voices_en; with 0, as in the other tests, the names come from
    // voices_id.
    GlobalVar::language = 1;
    SceneLukiraVectorProbe canvas = open();
    ASSERT_EQ(canvas.currentTool(), 11);
    tap(1010, 205);  // crayon 3
    // Lets the freeze from the first choice run out; otherwise the tap on crayon 5 would be
    // refused.
    step(0.3f);
    tap(1010, 301);  // crayon 5
    step(0.3f);
    std::vector<lk::sound::SoundEvent> names;
    // Keeps the spoken names and leaves out the pop that goes with each choice.
    for (const auto& event : sound->eventsOf(Kind::PlayEffect))
        if (event.path.find("voices_en/warna") != std::string::npos) names.push_back(event);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].path, "sfx/voices_en/warna04.ogg");
    EXPECT_EQ(names[1].path, "sfx/voices_en/warna06.ogg");
    EXPECT_LT(names[0].value, 1.0f) << "quieter than the pop";
    auto stops = sound->eventsOf(Kind::StopEffect);
    // Two choices but one stop: the first has no earlier name to cut off, the second stops the
    // name of crayon 3, recognised by its id.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].id, names[0].id);

    // With effects off, no name either.
    TaviAudio::setEffectEnabled(false);
    sound->clearEvents();
    // Crayon 5 is current, so this is a real change of crayon and would otherwise make both the
    // pop and the name sound.
    tap(1010, 205);
    EXPECT_TRUE(played(Kind::PlayEffect).empty());
    // The effect switch and the language are global, so they are put back for the tests that
    // follow.
    TaviAudio::setEffectEnabled(true);
    GlobalVar::language = 0;
}

TEST_F(CanvasTest, ToggleDuringAFreezeChangesOnlyItsLookUntilTheNextHandledTap) {
    SceneLukiraVectorProbe canvas = open();
    tap(1010, 205);  // crayon 3: frozen for 0.25 s
    sound->clearEvents();
    tap(992, 562);
    // The toggle flips its own picture on any tap, while the screen refuses to act on it during
    // the freeze. Picture and mode therefore disagree until a tap is handled.
    EXPECT_EQ(canvas.crayonToggle()->getSelectedIndex(), 1u);
    EXPECT_FALSE(canvas.patternMode());
    EXPECT_TRUE(played(lk::sound::SoundEvent::Kind::PlayEffect).empty());
    step(0.3f);
    tap(992, 562);  // back to state 0, handled
    // The handled tap takes the mode from the toggle's state, now 0 again, rather than reversing
    // the mode, which would have turned patterns on here.
    EXPECT_FALSE(canvas.patternMode());
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect), std::vector<std::string>{"sfx/touch.ogg"});
}

TEST_F(CanvasTest, PaintingSlidesTheTrayAwayDimsOverToolsAndReturnsItOnLift) {
    SceneLukiraVectorProbe canvas = open();
    const Vec2 inPart = CustomVar::ArtPerawat[6];  // part 7
    touchDown(inPart.x, inPart.y);
    touchMove(inPart.x + 5, inPart.y);
    step(0.5f);
    // All 17 tools end 250 right of their homes, the current crayon included: crayon 11 goes to
    // 1260, not to 1210 as it would if it kept its 50 units out.
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(canvas.tools()[k]->getPosition(), canvas.toolHomes()[k] + Vec2(250, 0)) << k;
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992 + 250, 562));
    // Over a tool's box (where it now stands): dimmed, toggle hidden; away from it: restored.
    const Vec2 overEraser = canvas.tools()[12]->getPosition();
    touchMove(overEraser.x, overEraser.y);
    EXPECT_EQ(canvas.tools()[3]->getOpacity(), 60);
    EXPECT_FALSE(canvas.crayonToggle()->isVisible());
    touchMove(inPart.x, inPart.y);
    EXPECT_EQ(canvas.tools()[3]->getOpacity(), 255);
    EXPECT_TRUE(canvas.crayonToggle()->isVisible());
    const Vec2 overToggle = canvas.crayonToggle()->getPosition();
    touchMove(overToggle.x, overToggle.y);
    EXPECT_EQ(canvas.tools()[0]->getOpacity(), 60);
    // Lifting while still over the toggle must restore the opacity as well, since no further move
    // comes to do it.
    touchUp(overToggle.x, overToggle.y);
    EXPECT_EQ(canvas.tools()[0]->getOpacity(), 255);
    step(0.5f);
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(canvas.tools()[k]->getPosition(), canvas.toolHomes()[k] - Vec2(k == 11 ? 50.0f : 0.0f, 0))
            << k;
    EXPECT_EQ(canvas.crayonToggle()->getPosition(), Vec2(992, 562));
}

TEST_F(CanvasTest, PaintingTheLastBarePartMakesTheFigureHopOnceAndErasingLetsItHopAgain) {
    SceneLukiraVectorProbe canvas = open();
    frames(0.1f);
    const size_t parts = canvas.partSprites().size();
    ASSERT_EQ(parts, 8u);
    // Makes one short stroke in a point that belongs to the given part alone, so neighbouring
    // parts keep their state. After the lift no part may stay selected, and the frames that follow
    // give the canvas time to react.
    auto rub = [&](size_t part) {
        Vec2 at = pointOnlyIn(canvas, part);
        touchDown(at.x, at.y);
        touchMove(at.x + 4, at.y + 2);
        touchUp(at.x + 4, at.y + 2);
        EXPECT_EQ(canvas.selectedPart(), -1);
        frames(0.1f);
    };
    for (size_t part = 0; part < parts; ++part) {
        SCOPED_TRACE(part);
        // Checked before each stroke, so a hop that started after any of the first seven parts
        // would be noticed.
        EXPECT_EQ(canvas.celebrationFigure(), nullptr);
        // Cleared before every part, so the effects read after the loop come from the last stroke.
        sound->clearEvents();
        rub(part);
    }
    ASSERT_NE(canvas.celebrationFigure(), nullptr) << "the last part starts it";
    EXPECT_TRUE(canvas.freeze());
    EXPECT_FALSE(canvas.lineArt()->isVisible()) << "the snapshot stands in for the figure";
    auto effects = played(lk::sound::SoundEvent::Kind::PlayEffect);
    EXPECT_NE(std::find(effects.begin(), effects.end(), "sfx/cheer.ogg"), effects.end());
    // Outlasts the hop. Afterwards the snapshot is gone and the line art and the part clips are
    // visible again, so input and drawing are back to normal.
    frames(1.5f);
    EXPECT_EQ(canvas.celebrationFigure(), nullptr);
    EXPECT_FALSE(canvas.freeze());
    EXPECT_TRUE(canvas.lineArt()->isVisible());
    for (auto* clip : canvas.partClips()) EXPECT_TRUE(clip->isVisible());

    // All parts are already painted, so these strokes complete nothing and must not start the hop.
    for (size_t part = 0; part < parts; ++part) rub(part);
    EXPECT_EQ(canvas.celebrationFigure(), nullptr) << "a second pass does not repeat it";

    // The eraser bares part 2; painting it again finishes the picture anew.
    Vec2 eraserAt = canvas.eraser()->getPosition();
    tap(eraserAt.x, eraserAt.y);
    frames(0.3f);
    ASSERT_EQ(canvas.currentTool(), SceneLukiraVector::kEraser);
    rub(2);
    // Erasing leaves a part bare, which makes the picture unfinished and so must not start a hop
    // itself.
    EXPECT_EQ(canvas.celebrationFigure(), nullptr);
    Vec2 crayonAt = canvas.crayons()[3]->getPosition();
    tap(crayonAt.x, crayonAt.y);
    frames(0.3f);
    // The stroke after this has to be made with a crayon; with the eraser still in hand it would
    // leave the part bare.
    ASSERT_EQ(canvas.currentTool(), 3);
    rub(2);
    EXPECT_NE(canvas.celebrationFigure(), nullptr);
    // Runs the second hop to its end before the test finishes.
    frames(1.5f);
}
