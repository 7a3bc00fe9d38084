/*
 * Runs one frame, or just its drawing, while holding the frame lock. The public entry points take
 * the lock and leave the work to private helpers that expect it to be held. Both the full frame
 * and the draw-only path build a fresh render queue from the director's scene and pass it to the
 * host's surface.
 */
#include "engine/platform/frame.h"

#include <chrono>

#include "engine/director/director.h"
#include "engine/director/frame_lock.h"
#include "engine/net/http_client.h"
#include "engine/render/render_device.h"
#include "engine/ui/message_box.h"
#include "engine/ui/web_view_factory.h"

namespace lk::platform {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

uint32_t Frame::drawScene() {
    // Without a surface the scene is not visited, and the director keeps the vertex count it had.
    if (!desc_.surface) return 0;
    director::Director& director = director::Director::instance();
    render::RenderQueue queue;
    director.drawScene(queue);
    uint32_t vertices = desc_.surface(queue, director.getViewTransform());
    director.setVerticesDrawnLastFrame(vertices);
    return vertices;
}

FrameStats Frame::run(float dt) {
    director::FrameScope scope;
    return runLocked(dt);
}

FrameStats Frame::runWhileAnimating(float dt) {
    director::FrameScope scope;
    // Asked under the lock, so another holder of the lock cannot act between this check and the
    // step.
    if (!director::Director::instance().isAnimating()) {
        FrameStats stats;
        stats.ran = false;
        return stats;
    }
    return runLocked(dt);
}

FrameStats Frame::runLocked(float dt) {
    FrameStats stats;
    const Clock::time_point start = Clock::now();
    if (desc_.pumpServices) {
        net::httpClient().pump();
        ui::pumpWebViews();
    }
    director::Director::instance().step(dt);
    // The clock started before the pumps, so their time is part of stepMs.
    stats.stepMs = msSince(start);
    stats.vertices = drawScene();
    if (desc_.finishSaves) render::renderDevice().waitForPendingSaves();
    if (desc_.pumpServices) ui::messageBox().showPending();
    // Taken after showPending(), so the time a blocking box stays open counts too.
    stats.frameMs = msSince(start);
    return stats;
}

FrameStats Frame::draw() {
    director::FrameScope scope;
    FrameStats stats;
    const Clock::time_point start = Clock::now();
    stats.vertices = drawScene();
    stats.frameMs = msSince(start);
    return stats;
}

}  // namespace lk::platform
