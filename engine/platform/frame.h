// One frame of the game, in the one order every host runs it:
//   1. pumps: HTTP replies and web view callbacks reach the game;
//   2. step: the director advances time (actions, schedulers, scene changes);
//   3. draw: the scene becomes a render queue, which the host's surface
//      executes after the deferred device work, then the device runs the
//      completion steps of that work and of finished saves;
//   4. saves (when asked): the frame waits until the files it saved are
//      written, so a scripted run comes out the same on every machine;
//   5. message boxes queued during the frame are shown (a desktop box blocks,
//      so it waits until the frame is done).
// A frame without a surface skips drawing (logic tests on the null device);
// one without pumps leaves replies and boxes to the caller. A frame holds
// the frame lock (engine/director/frame_lock.h) from its first step to its
// last, so a callback from another thread acts between two frames. The
// timings are for benches and logs; no game logic reads them. The frame
// loop's thread only.
#pragma once

#include <cstdint>

#include "engine/render/surface_drawer.h"

namespace lk::platform {

struct FrameDesc {
    render::SurfaceDrawer surface;  // empty: nothing is drawn
    bool pumpServices = true;       // steps 1 and 5
    bool finishSaves = false;       // step 4
};

struct FrameStats {
    bool ran = true;        // false: the director's loop was stopped
    uint32_t vertices = 0;  // drawn by the scene queue
    double stepMs = 0;      // wall time of step 2
    double frameMs = 0;     // wall time of the whole frame
};

class Frame {
public:
    explicit Frame(FrameDesc desc = {}) : desc_(std::move(desc)) {}

    // One frame that advances game time by `dt` seconds.
    FrameStats run(float dt);
    // As run(), but only while the director's frame loop runs (a host stops
    // it in the background); otherwise nothing happens and `ran` is false.
    FrameStats runWhileAnimating(float dt);
    // Step 3 alone: the scene as it is now (the first frame, a screenshot).
    FrameStats draw();

    void setSurface(render::SurfaceDrawer surface) { desc_.surface = std::move(surface); }
    void setFinishSaves(bool finish) { desc_.finishSaves = finish; }

private:
    uint32_t drawScene();
    FrameStats runLocked(float dt);

    FrameDesc desc_;
};

}  // namespace lk::platform
