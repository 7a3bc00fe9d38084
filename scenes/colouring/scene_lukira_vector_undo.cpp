// The colouring screen's undo: each painting step (a rub from touch-down to
// touch-up in a part or on the background, patterns and the eraser
// included) keeps a copy of the one canvas it changes, made on the GPU
// before the step's first bake. An undo clears that canvas and draws the
// copy back in; both are queued with the rest of the drawing, so they keep
// their order with the bakes. Steps live for one visit.
#include <utility>

#include "engine/base/log.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"
#include "scenes/colouring/scene_lukira_vector.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

namespace {

constexpr const char* kTag = "canvas";

}  // namespace

void SceneLukiraVector::noteBake(lk::nodes::RenderTexture* canvas, bool drawsSomething) {
    if (!canvas || touchStepOpen || !drawsSomething) return;
    touchStepOpen = true;
    lk::RefPtr<lk::nodes::RenderTexture> before =
        lk::nodes::RenderTexture::create(canvas->pixelsWide(), canvas->pixelsHigh());
    if (!before) {
        // Without this step's copy the older ones would bring back the wrong pixels.
        LK_LOGE(kTag, "no render target for an undo copy; the earlier steps can no longer be undone");
        undoSteps.clear();
        updateUndoButton();
        return;
    }
    before->copyFrom(canvas);
    if (undoSteps.size() == kUndoSteps) undoSteps.pop_front();
    undoSteps.push_back({canvas, before, paintProgress});
    updateUndoButton();
}

void SceneLukiraVector::ButtonUndoCallback(lk::scene::Node*) {
    // Not while a finger paints: its step is still open.
    if (freeze || undoSteps.empty() || trackedTouchId != -1) return;
    TaviAudio::playEffect("sfx/touch");
    UndoStep step = std::move(undoSteps.back());
    undoSteps.pop_back();
    // The last touch's strokes are baked already; only the canvases show paint now.
    backgroundStrokes->stopAllActions();
    backgroundStrokes->clear();
    for (lk::nodes::DrawNode* strokes : partStrokes) strokes->clear();
    step.canvas->copyFrom(step.before.get());
    paintProgress = step.progress;
    hasChanges = true;
    updateUndoButton();
}

void SceneLukiraVector::updateUndoButton() {
    if (!undoButton) return;
    const bool any = !undoSteps.empty();
    auto* normal = static_cast<lk::nodes::Sprite*>(undoButton->getNormalImage());
    auto* pressed = static_cast<lk::nodes::Sprite*>(undoButton->getSelectedImage());
    TaviRes::initSprite(normal, any ? "SceneLukira/ButtonUndo1.png" : "SceneLukira/ButtonUndo3.png", false);
    TaviRes::initSprite(pressed, any ? "SceneLukira/ButtonUndo2.png" : "SceneLukira/ButtonUndo3.png", false);
}
