// Director: the one frame loop of the engine. It holds the running scene,
// replaces it directly or behind a fade to black, fits the design resolution
// to the framebuffer, advances time and hands input to the event dispatcher.
//
// Resolution: setDesignResolution() chooses the visible area (in design
// units) from the policy and the framebuffer of that moment; it stays the
// same for the life of the choice. A later framebuffer size (a resized
// window, full screen) only scales that area to fit, centred, with bars
// where the shapes differ.
//
// Time: step(dt) is the only way time advances. A step first applies a
// replacement asked for since the last step, then advances the actions and
// scheduled callbacks of running nodes (Scheduler), then the fade. Input
// arrives between steps. Nothing here reads a clock.
//
// Process-wide (instance()), main thread only. reset() returns it to its
// starting state for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/affine_transform.h"
#include "engine/base/rect.h"
#include "engine/base/ref.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"
#include "engine/director/resolution_policy.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"

namespace lk::render {
class RenderQueue;
}

namespace lk::director {

class Director {
public:
    static Director& instance();
    // Drops every scene, listener and callback; restores default sizes and flags.
    void reset();

    // --- scenes ---------------------------------------------------------
    // Shows the first scene at once (entered immediately).
    void runWithScene(scene::Scene* scene);
    // Replaces the running scene at the next step. The old scene is exited,
    // cleaned up and released (destroyed unless held elsewhere).
    void replaceScene(scene::Scene* scene);
    // The same behind a fade to black: the old scene fades out for the first
    // half, the new one in for the second. The new scene is entered when the
    // fade begins, so its actions run during it; the old one is destroyed at
    // the end. Durations of zero or less replace directly.
    void replaceScene(scene::Scene* scene, float fadeSeconds);
    // The scene being shown; during a fade, the incoming scene.
    scene::Scene* getRunningScene() const;
    // The same three for a scene still held by its factory's RefPtr.
    template <typename S>
    void runWithScene(const RefPtr<S>& scene) {
        scene::Scene* shown = scene.get();
        runWithScene(shown);
    }
    template <typename S>
    void replaceScene(const RefPtr<S>& scene) {
        scene::Scene* shown = scene.get();
        replaceScene(shown);
    }
    template <typename S>
    void replaceScene(const RefPtr<S>& scene, float fadeSeconds) {
        scene::Scene* shown = scene.get();
        replaceScene(shown, fadeSeconds);
    }
    // The scene being faded out, during a fade.
    scene::Scene* getOutgoingScene() const { return outgoing_.get(); }
    bool isInTransition() const { return outgoing_ != nullptr; }
    bool hasPendingReplacement() const { return pending_ != nullptr; }

    // --- resolution -----------------------------------------------------
    // Framebuffer size in pixels: refits the chosen visible area.
    void setFrameSize(float width, float height);
    // The narrowest width : height the visible area is chosen with; a
    // narrower framebuffer gets the area of that shape, with bars above and
    // below. 0 (the default) sets no limit.
    void setNarrowestAspect(float widthOverHeight);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    Size getDesignResolution() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The part of the design space that is shown, in design units.
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    Size getWinSize() const { return visibleSize_; }
    // Design units to framebuffer pixels (y up, origin at the lower left,
    // including the offset of show-all bars).
    AffineTransform getViewTransform() const;
    // Where the visible area lies in the framebuffer, in whole pixels
    // (lower-left origin); outside it are the bars.
    Rect getViewportRect() const { return viewport_; }
    // Whether a framebuffer pixel position (y down) lies inside the visible area.
    bool isFramePointVisible(Vec2 pixel) const;
    float getScale() const { return scale_; }
    // A framebuffer pixel position (y down, as windows report) in design units.
    Vec2 convertFramePointToDesign(Vec2 pixel) const;

    // --- frame loop -----------------------------------------------------
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    // While stopped, step() advances nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void step(float dt);
    // Seconds stepped since start or reset.
    double getTotalTime() const { return totalTime_; }
    // Visits the running scene into the queue (during a fade: the visible
    // scene and a black cover over the visible area).
    void drawScene(render::RenderQueue& queue);
    // 0..255: how dark the fade cover is now (0 outside a fade).
    uint8_t getFadeCoverOpacity() const;

    // --- input ----------------------------------------------------------
    input::EventDispatcher& getEventDispatcher() { return dispatcher_; }
    // Positions in framebuffer pixels, y down. Dropped during a fade.
    void handleTouchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& pixels);
    void handleTouchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& pixels);
    void handleTouchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& pixels);
    void handleTouchesCancelled(const std::vector<int>& ids);
    void handleKey(int keyCode, bool pressed);

    // --- statistics and ending --------------------------------------------
    void setVerticesDrawnLastFrame(uint32_t count) { verticesDrawn_ = count; }
    uint32_t getVerticesDrawnLastFrame() const { return verticesDrawn_; }
    void setStatsDisplay(bool show) { statsDisplay_ = show; }
    bool isStatsDisplay() const { return statsDisplay_; }
    // Asks the host to end the application; the host polls isEndRequested().
    void end();
    bool isEndRequested() const { return endRequested_; }
    void setEndCallback(std::function<void()> callback) { endCallback_ = std::move(callback); }
    // Called on the main thread each time a replaced scene has been torn down
    // (after the fade, when there is one): what only that screen used can go.
    void setSceneReleasedCallback(std::function<void()> callback) { sceneReleased_ = std::move(callback); }

private:
    Director();
    void updateResolution();
    void fitVisibleArea();
    void applyPendingReplacement();
    void finishTransition();
    // Tears `scene` down (when there is one) and says so to the callback.
    void releaseScene(RefPtr<scene::Scene>& scene);
    std::vector<Vec2> toDesign(const std::vector<Vec2>& pixels) const;
    bool acceptsInput() const;

    RefPtr<scene::Scene> running_;
    RefPtr<scene::Scene> outgoing_;
    RefPtr<scene::Scene> pending_;
    float pendingFade_ = 0;
    float fadeDuration_ = 0;
    double fadeElapsed_ = 0;

    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
    float narrowestAspect_ = 0;
    Size visibleSize_;
    Rect viewport_;
    float scale_ = 1;

    float animationInterval_ = 1.0f / 60.0f;
    bool animating_ = true;
    double totalTime_ = 0;
    uint32_t verticesDrawn_ = 0;
    bool statsDisplay_ = false;
    bool endRequested_ = false;
    std::function<void()> endCallback_;
    std::function<void()> sceneReleased_;

    input::EventDispatcher dispatcher_;
};

}  // namespace lk::director
