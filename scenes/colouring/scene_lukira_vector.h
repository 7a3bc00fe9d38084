// SceneLukiraVector: the colouring screen. One picture of the catalogue as
// clipped part stacks under an outline, a crayon box with twelve crayons
// and an eraser, the back and camera buttons, the crayon-kind toggle and a
// star emitter that follows the finger.
//
// The screen's work is split along three seams, one file each:
//   scene_lukira_vector.cpp         the set-up, the protocol steps and the tools
//   scene_lukira_vector_input.cpp   the three touch handlers: hit test, strokes, baking
//   scene_lukira_vector_saving.cpp  restore, leaving with the two work images, the photo
//   scene_lukira_vector_celebration.cpp  the finished picture's hop and wave
//   scene_lukira_vector_undo.cpp    the undo button and the steps it takes back
//
// Every node belongs to the scene graph; the members are plain pointers.
// Each part's canvas covers only its part's box (nothing outside the part's
// clip ever shows); its view origin is the design point that its
// lower-left pixel stands for. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/base/vec2.h"
#include "engine/image/image.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "scenes/colouring/paint_progress.h"

namespace lk::input {
struct Touch;
}
namespace lk::nodes {
class ClippingNode;
class DrawNode;
class Menu;
class MenuItemImage;
class MenuItemToggle;
class ParticleSystem;
class RenderTexture;
class Sprite;
class LayerColor;
}  // namespace lk::nodes

class SceneLukiraVector : public lk::scene::Layer {
public:
    static constexpr int kToolCount = 17;
    static constexpr int kCrayonCount = 12;
    static constexpr int kEraser = 12;

    static lk::RefPtr<lk::scene::Scene> scene();
    ~SceneLukiraVector() override;
    bool init() override;

    bool onTouchBegan(const lk::input::Touch& touch);
    void onTouchMoved(const lk::input::Touch& touch);
    void onTouchEnded(const lk::input::Touch& touch);
    void onKeyPressed(int keyCode);
    void update(float dt) override;

    // While the snapshot's white cover is up, only the cover is drawn (but
    // for one frame that draws the screen under it, see settleUnderCover).
    void visit(lk::render::RenderQueue& queue, const lk::AffineTransform& parentWorld,
               uint32_t parentFlags) override;
    using lk::scene::Layer::visit;

    void playOpening();
    void afterOpening();
    void unfreeze();
    void playClosing();
    // The figure snapshot; the argument is not used.
    void catchScreen(int unused);
    void afterClosing();
    // The process is about to end: the running canvas, when it has changes
    // that no leaving is saving yet, runs the leaving save.
    static void saveBeforeExit();
    // True while the running canvas's leaving save is not yet written (or failed).
    static bool isSavingBeforeExit();

    void hideTools();
    void showTools();
    void ButtonCrayonCallback(lk::scene::Node* sender);
    void ButtonBackCallback(lk::scene::Node* sender);
    void ButtonCaptureCallback(lk::scene::Node* sender);
    // Takes back the last painting step, if any; silent when there is none.
    void ButtonUndoCallback(lk::scene::Node* sender);

    // The painting steps an undo can take back in one visit.
    static constexpr size_t kUndoSteps = 10;
    bool hasNothingToUndo() const { return undoSteps.empty(); }

    // Whether `point` (in part sprite `partIndex`'s own space, origin at the
    // image's lower-left) falls on a pixel that is not entirely zero. Reads
    // the part image decoded once at set-up, never the file again.
    bool tapsOnNonTransparent(int partIndex, lk::Vec2 point) const;
    void setEmitterZero();

    // The host's confirmation that a photo reached the gallery: a message
    // box titled "Screenshot Captured" with the text as it came.
    static void showGalleryConfirmation(const std::string& text);

private:
    friend class SceneLukiraVectorProbe;  // the screen's tests read the members

    // The per-frame upload of the curtain's pictures after the opening.
    static constexpr const char* kCurtainLoadingKey = "curtainPictures";
    // The steps of the figure snapshot, one a frame.
    static constexpr const char* kSnapshotKey = "snapshot";

    // --- set-up (scene_lukira_vector.cpp) ---
    void createTools();
    void createParts();
    void createMenuAndEmitter();
    void createCanvases();
    // Draws the picture's still parts from one cached picture (engine/nodes/drawing_cache.h).
    void cacheStillPicture();

    // --- tools (scene_lukira_vector.cpp) ---
    // Tool selection at a touch's start; true when a tool was chosen.
    bool selectToolAt(lk::Vec2 point);
    bool isInsideCrayonBox(lk::Vec2 point) const;
    void dimToolsAt(lk::Vec2 point);
    void slideToolsAway();
    void returnTools();
    // Hides (false) or shows (true) everything a saved picture leaves out.
    void setTrayShown(bool shown);

    // --- painting (scene_lukira_vector_input.cpp) ---
    int hitPart(const lk::input::Touch& touch) const;
    void beginBackgroundTouch(lk::Vec2 point);
    void fillPartPattern(int part);
    void fillBackgroundPattern();
    bool paintsPattern() const;
    // Adds `content` (its on-screen placement) to `canvas`.
    static void bake(lk::nodes::RenderTexture* canvas, lk::scene::Node* content);
    void bakePart(int part);
    void bakeBackground();
    // Removes, 0.05 s from now, the strokes that are baked by then (those
    // drawn meanwhile stay for the next bake); the running action is also
    // the guard against a second early bake.
    void clearStrokesLater(bool parts);
    lk::Vec2 strokePoint(lk::Vec2 worldPoint) const;
    float brushRadius() const;

    // --- undo (scene_lukira_vector_undo.cpp) ---
    // One painting step: the canvas it changed and a copy of that canvas
    // from before, with the paint progress from before.
    struct UndoStep {
        lk::nodes::RenderTexture* canvas = nullptr;
        lk::RefPtr<lk::nodes::RenderTexture> before;
        PaintProgress progress;
    };
    // Called before every bake into `canvas`: the first bake of a touch
    // that draws anything opens its step with a copy of the canvas.
    void noteBake(lk::nodes::RenderTexture* canvas, bool drawsSomething);
    // Shows the button normal or dimmed, as there is a step to undo or not.
    void updateUndoButton();

    // --- saving and photo (scene_lukira_vector_saving.cpp) ---
    void restoreWork();
    // The background's and the figure's work files of `picture`, in that order.
    static std::vector<std::string> workPaths(int picture);
    // Renames the work files out of the way: `unreadable` (0 or 1, as in
    // workPaths) names the one that did not decode.
    void setWorkAside(int unreadable);
    void restoreOldPicture();
    void finishLeaving();
    // Runs `steps` in order, one in each of the next frames' steps (all at
    // once when the save runs because the process ends).
    void runOneAFrame(std::vector<std::function<void()>> steps);
    // Draws into `figure` the part of `shot` (the whole screen as saved)
    // that the moved screen puts on it, kept where `mask` has alpha above 0.
    void drawFigureFromShot(lk::nodes::RenderTexture* figure, lk::nodes::RenderTexture* mask,
                            lk::nodes::RenderTexture* shot);
    // Hands the two work images to the writer as one pair; when they are
    // written (or have failed) the screen moves back and the curtain closes.
    void saveWork(lk::image::Image background, lk::image::Image figure);
    void photoSaved(bool written, int number, lk::nodes::RenderTexture* photo);
    // Draws the screen as it stands into `target` (cleared first when
    // `clear`) in three passes, so that no frame draws it whole on top of
    // its own drawing: the white now, the tiles and the background's
    // painting once that pass is carried out, with the frame after, then
    // the part clips and all over them with the frame after that (all at
    // once while the process ends). `leaveOut(true)` hides what the capture
    // leaves out during each pass and `leaveOut(false)` shows it again;
    // `asked` runs when the last pass is asked for.
    void drawScreenInParts(const lk::RefPtr<lk::nodes::RenderTexture>& target, bool clear,
                           std::function<void(bool)> leaveOut, std::function<void()> asked);
    // One pass of it: the children from `from` up to `to` in draw order
    // (see ChildrenInPart), without the snapshot's cover.
    void drawScreenPass(lk::nodes::RenderTexture* target, bool clear, const lk::scene::Node* from,
                        const lk::scene::Node* to, const std::function<void(bool)>& leaveOut);
    // Asks for the next pass once the drawing queued so far is carried out.
    void askForNextPass();
    // Asks for the passes still waiting for their frames, if any, now.
    void drawPendingPassesNow();
    // The opaque white cover that hides the screen while its work is drawn and written.
    void coverScreen();
    // Once the figure is read: the screen back in place under the cover,
    // drawn there once, so that its cached picture already stands as the
    // screen will show when the cover goes (a frame that otherwise draws
    // only the cover pays for it, not the frame the curtain starts in).
    void settleUnderCover();
    // Once the screen is settled and the work written: the cover goes and
    // the curtain closes.
    void uncover();
    // The figure (parts and outline) cut out of the screen into a target of
    // `width` x `height`, whose centre stands for the outline's centre; the
    // layer is moved for the drawing and left moved (the caller puts it
    // back). The helper layer that cuts it is returned through `cutLayer`.
    lk::RefPtr<lk::nodes::RenderTexture> cutOutFigure(int width, int height,
                                                      lk::RefPtr<lk::scene::Layer>* cutLayer);

    // --- celebration (scene_lukira_vector_celebration.cpp) ---
    // Called when a rub ends in a part: keeps the paint progress and, when
    // the rub finishes the picture, celebrates.
    void notePartRubbed(int part, bool erased);
    // The figure, as one snapshot, hops twice and waves about its feet with
    // a burst of stars and a cheer; the parts and outline stand hidden
    // meanwhile and the screen is frozen until it ends (about 1.5 s).
    void celebrate();
    void endCelebration();

    // The screen's members, under the names its stored work and tests use.
    lk::nodes::Menu* menu = nullptr;
    lk::nodes::Sprite* crayonBoxBack = nullptr;
    std::vector<lk::nodes::Sprite*> crayons;
    lk::nodes::Sprite* eraser = nullptr;
    std::vector<lk::Color3B> colours;
    std::vector<std::string> colourCrayonImages;
    std::vector<std::string> patternCrayonImages;
    lk::nodes::Sprite* crayonBoxFront = nullptr;
    lk::nodes::Sprite* crayonCap = nullptr;
    lk::nodes::Sprite* eraserCap = nullptr;
    lk::nodes::Sprite* savedBackground = nullptr;
    lk::nodes::Sprite* savedFigure = nullptr;
    lk::nodes::Sprite* lineArt = nullptr;
    std::vector<lk::nodes::Sprite*> partSprites;
    std::vector<lk::nodes::ClippingNode*> partClips;
    std::vector<lk::nodes::Sprite*> whiteTiles;
    int trackedTouchId = -1;
    lk::nodes::DrawNode* backgroundStrokes = nullptr;
    lk::nodes::RenderTexture* backgroundCanvas = nullptr;
    lk::scene::Layer* backgroundPatternLayer = nullptr;
    lk::nodes::ClippingNode* backgroundFillClip = nullptr;
    std::vector<lk::nodes::DrawNode*> partStrokes;
    std::vector<lk::scene::Layer*> partPatternLayers;
    std::vector<lk::nodes::RenderTexture*> partCanvases;
    std::vector<lk::nodes::ClippingNode*> partFillClips;
    lk::nodes::Sprite* brush = nullptr;
    std::vector<lk::nodes::Sprite*> tools;
    std::vector<lk::Vec2> toolHomes;
    lk::nodes::MenuItemImage* backButton = nullptr;
    lk::nodes::MenuItemImage* captureButton = nullptr;
    lk::nodes::MenuItemToggle* crayonToggle = nullptr;
    lk::nodes::MenuItemImage* undoButton = nullptr;
    // The steps of this visit, oldest first, at most kUndoSteps.
    std::deque<UndoStep> undoSteps;
    // Whether the followed touch has opened its step.
    bool touchStepOpen = false;
    bool freeze = false;
    bool backgroundChosen = false;
    bool patternMode = false;
    bool toolsAway = false;
    bool hasChanges = false;
    bool leaving = false;        // playClosing has run
    bool workSaving = false;     // the leaving save is asked for and not yet done
    bool savingForExit = false;  // the leaving save runs because the process ends
    int picture = 0;
    int selectedPart = -1;
    int currentTool = 11;
    lk::nodes::ParticleSystem* sparkles = nullptr;
    lk::nodes::LayerColor* whiteLayer = nullptr;
    // The opaque white cover of the figure snapshot, while it is written.
    lk::nodes::LayerColor* snapshotCover = nullptr;
    // The next frame draws the screen under the cover too (once).
    bool drawUnderCover = false;
    // The screen under the cover stands as it will show (see settleUnderCover).
    bool screenSettled = false;
    // The whole screen read while leaving, held until the figure is drawn and both are saved.
    lk::RefPtr<lk::nodes::RenderTexture> backgroundShot;
    // The passes of a capture of the screen still to be asked for, in order.
    std::deque<std::function<void()>> pendingPasses;
    int route = 0;
    PaintProgress paintProgress;
    // Whether the touch being followed drew into its part.
    bool touchPainted = false;
    // The hopping snapshot and the layer that cut it, while the celebration runs.
    lk::nodes::RenderTexture* celebrationFigure = nullptr;
    lk::scene::Layer* celebrationCut = nullptr;
    // Nodes made during the set-up before their place in the graph.
    std::vector<lk::RefPtr<lk::scene::Node>> unplaced;
};
