/*
 * Owns the scenes on show and drives them frame by frame. step() applies a requested scene change,
 * ticks the scheduler and advances the fade; drawScene() then draws one scene, under a black cover
 * while a fade runs. During a fade two scenes are alive, running_ (the new one) and outgoing_ (the
 * old one), and a non-null outgoing_ is what marks the fade as in progress. Frame size and design
 * resolution yield a scale and viewport, which both the view transform and the touch conversion
 * use, so that touches match what is drawn.
 */
#include "engine/director/director.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scheduler.h"

namespace lk::director {

namespace {
constexpr float kDefaultWidth = 1024, kDefaultHeight = 768;

// Takes a scene out of the show: exit, cleanup, and the director's reference goes.
void dispose(RefPtr<scene::Scene>& scene) {
    // The slot is emptied before the hooks run, so code called from onExit or cleanup no longer
    // finds this scene in the director; old keeps it alive until both are done.
    RefPtr<scene::Scene> old = std::move(scene);
    scene.reset();
    if (!old) return;
    if (old->isRunning()) old->onExit();
    old->cleanup();
}
}  // namespace

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director() { reset(); }

void Director::reset() {
    // dispose is used rather than releaseScene, so a reset does not call sceneReleased_.
    dispose(pending_);
    dispose(outgoing_);
    dispose(running_);
    pendingFade_ = fadeDuration_ = 0;
    fadeElapsed_ = 0;
    dispatcher_.removeAllEventListeners();
    dispatcher_.dropActiveTouches();
    scene::Scheduler::instance().clear();
    frameSize_ = {kDefaultWidth, kDefaultHeight};
    designSize_ = {kDefaultWidth, kDefaultHeight};
    policy_ = ResolutionPolicy::FixedHeight;
    narrowestAspect_ = 0;
    updateResolution();
    animationInterval_ = 1.0f / 60.0f;
    animating_ = true;
    totalTime_ = 0;
    verticesDrawn_ = 0;
    statsDisplay_ = false;
    endRequested_ = false;
    endCallback_ = nullptr;
    sceneReleased_ = nullptr;
}

// --- scenes ------------------------------------------------------------------

void Director::runWithScene(scene::Scene* scene) {
    if (!scene) return;
    // Holds the new scene before the old ones go, so passing the scene that is already running
    // does not destroy it; it exits and enters again.
    RefPtr<scene::Scene> next(scene);
    releaseScene(outgoing_);
    releaseScene(running_);
    dispatcher_.dropActiveTouches();
    running_ = next;
    running_->onEnter();
}

void Director::replaceScene(scene::Scene* scene) { replaceScene(scene, 0.0f); }

// Only records the request. The swap waits for the next step, so a scene can ask for its own
// replacement while its code is still running.
void Director::replaceScene(scene::Scene* scene, float fadeSeconds) {
    if (!scene) return;
    pending_ = scene;  // a later request in the same frame wins
    pendingFade_ = fadeSeconds;
}

scene::Scene* Director::getRunningScene() const { return running_.get(); }

void Director::applyPendingReplacement() {
    if (!pending_) return;
    RefPtr<scene::Scene> next = std::move(pending_);
    pending_.reset();
    // Asking for the scene already running changes nothing and starts no fade.
    if (next == running_) return;
    // Must come before outgoing_ is overwritten below, or the earlier outgoing scene would lose
    // its reference without onExit and cleanup.
    finishTransition();  // a fade still in progress ends now
    dispatcher_.dropActiveTouches();
    // A hard cut releases the old scene before the new one enters; with a fade the old one stays
    // entered until finishTransition.
    if (pendingFade_ <= 0.0f || !running_) {
        releaseScene(running_);
    } else {
        outgoing_ = std::move(running_);
        fadeDuration_ = pendingFade_;
        fadeElapsed_ = 0;
    }
    running_ = next;
    running_->onEnter();
}

void Director::releaseScene(RefPtr<scene::Scene>& scene) {
    if (!scene) return;
    dispose(scene);
    // Called once the scene has been cleaned up and the director's reference is gone.
    if (sceneReleased_) sceneReleased_();
}

void Director::finishTransition() {
    releaseScene(outgoing_);
    fadeDuration_ = 0;
    fadeElapsed_ = 0;
}

uint8_t Director::getFadeCoverOpacity() const {
    if (!outgoing_ || fadeDuration_ <= 0) return 0;
    double half = fadeDuration_ * 0.5;
    // Rises from 0 to 1 over the first half and falls back over the second. In a 1 s fade, 0.25 s
    // and 0.75 s both give 0.5, which rounds to 128.
    double darkness = fadeElapsed_ < half ? fadeElapsed_ / half : 1.0 - (fadeElapsed_ - half) / half;
    return static_cast<uint8_t>(std::clamp(darkness, 0.0, 1.0) * 255.0 + 0.5);
}

// --- frame loop ----------------------------------------------------------------

void Director::step(float dt) {
    // While not animating, time, requested scene changes and fades all stand still.
    if (!animating_) return;
    dt = std::max(0.0f, dt);
    totalTime_ += dt;
    // Runs before the tick, so a new scene is already in place for the tick of this frame.
    applyPendingReplacement();
    scene::Scheduler::instance().tick(dt);
    if (outgoing_) {
        fadeElapsed_ += dt;
        // The epsilon lets a sum of frame times that falls just short of the duration through
        // rounding still end the fade in this step.
        if (fadeElapsed_ >= fadeDuration_ - actions::kTimeEpsilon) finishTransition();
    }
}

void Director::drawScene(render::RenderQueue& queue) {
    const AffineTransform world = AffineTransform::identity();
    if (!outgoing_) {
        if (running_) running_->visit(queue, world, 0);
        return;
    }
    // The drawn scene changes at the midpoint, where the cover is fully opaque and hides the
    // switch.
    bool firstHalf = fadeElapsed_ < fadeDuration_ * 0.5;
    (firstHalf ? outgoing_ : running_)->visit(queue, world, 0);
    const Vec2 corners[4] = {
        {0, 0}, {visibleSize_.width, 0}, {visibleSize_.width, visibleSize_.height}, {0, visibleSize_.height}};
    queue.addSolidQuad(corners, Color4B(0, 0, 0, getFadeCoverOpacity()));  // black: premultiplied as is
}

void Director::end() {
    endRequested_ = true;
    if (endCallback_) endCallback_();
}

// --- resolution ----------------------------------------------------------------

void Director::setFrameSize(float width, float height) {
    frameSize_ = {width, height};
    // Only the scale and viewport follow the new frame; visibleSize_ keeps its value until
    // updateResolution runs.
    fitVisibleArea();
}

void Director::setNarrowestAspect(float widthOverHeight) {
    narrowestAspect_ = std::max(0.0f, widthOverHeight);
}

void Director::setDesignResolution(float width, float height, ResolutionPolicy policy) {
    designSize_ = {width, height};
    policy_ = policy;
    updateResolution();
}

// Chooses the visible area from the policy and the current framebuffer.
void Director::updateResolution() {
    const float fw = frameSize_.width, fh = frameSize_.height;
    if (frameSize_.empty() || designSize_.empty()) {
        visibleSize_ = designSize_;
    } else if (policy_ == ResolutionPolicy::FixedHeight) {
        // The visible width follows the frame: 1920x1080 with a design height of 768 gives about
        // 1365x768. A 768x1024 frame with a narrowest aspect of 4:3 gives 1024x768 instead of
        // 576x768.
        float aspect = std::max(fw / fh, narrowestAspect_);
        visibleSize_ = {designSize_.height * aspect, designSize_.height};
    } else {
        visibleSize_ = designSize_;
    }
    fitVisibleArea();
}

// Scales the visible area to fit the framebuffer, centred on whole pixels.
void Director::fitVisibleArea() {
    const float fw = frameSize_.width, fh = frameSize_.height;
    const float vw = visibleSize_.width, vh = visibleSize_.height;
    if (frameSize_.empty() || visibleSize_.empty()) {
        scale_ = 1;
        viewport_ = Rect(0, 0, fw, fh);
        return;
    }
    // The smaller ratio makes both sides fit. For 1024x768 in a 768x1024 frame it is 0.75, so the
    // viewport is 768x576 at y 224, with equal bars above and below.
    scale_ = std::min(fw / vw, fh / vh);
    float w = std::min(fw, std::round(vw * scale_)), h = std::min(fh, std::round(vh * scale_));
    viewport_ = Rect(std::floor((fw - w) * 0.5f), std::floor((fh - h) * 0.5f), w, h);
}
AffineTransform Director::getViewTransform() const {
    // Scales first, then shifts, so the viewport offset stays in pixels and is not scaled.
    return AffineTransform::scaling(scale_, scale_)
        .concat(AffineTransform::translation(viewport_.origin.x, viewport_.origin.y));
}

bool Director::isFramePointVisible(Vec2 pixel) const {
    // Incoming pixels count y downwards and the viewport upwards. After the flip the y comparisons
    // are mirrored, so the first pixel row of the viewport is inside and the one just past it is
    // outside, as for x.
    float y = frameSize_.height - pixel.y;
    return pixel.x >= viewport_.minX() && pixel.x < viewport_.maxX() && y > viewport_.minY() &&
           y <= viewport_.maxY();
}

// Undoes the view transform after flipping y; points in the bars land outside the visible area.
// With scale 0.75 and the viewport at y 224 in a 768x1024 frame, pixel (384, 512) becomes (512,
// 384).
Vec2 Director::convertFramePointToDesign(Vec2 pixel) const {
    return {(pixel.x - viewport_.origin.x) / scale_,
            (frameSize_.height - pixel.y - viewport_.origin.y) / scale_};
}

// --- input -----------------------------------------------------------------------

bool Director::acceptsInput() const { return running_ && !outgoing_; }

std::vector<Vec2> Director::toDesign(const std::vector<Vec2>& pixels) const {
    std::vector<Vec2> design;
    design.reserve(pixels.size());
    // Order is kept, so each point still pairs with the id at the same index.
    for (Vec2 p : pixels) design.push_back(convertFramePointToDesign(p));
    return design;
}

void Director::handleTouchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& pixels) {
    if (acceptsInput()) dispatcher_.touchesBegan(running_.get(), ids, toDesign(pixels));
}

void Director::handleTouchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& pixels) {
    if (acceptsInput()) dispatcher_.touchesMoved(running_.get(), ids, toDesign(pixels));
}

void Director::handleTouchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& pixels) {
    if (acceptsInput()) dispatcher_.touchesEnded(running_.get(), ids, toDesign(pixels));
}

void Director::handleTouchesCancelled(const std::vector<int>& ids) {
    if (acceptsInput()) dispatcher_.touchesCancelled(running_.get(), ids);
}

void Director::handleKey(int keyCode, bool pressed) {
    if (acceptsInput()) dispatcher_.keyEvent(running_.get(), keyCode, pressed);
}

}  // namespace lk::director
