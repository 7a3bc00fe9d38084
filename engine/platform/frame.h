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
// one without pumps leaves replies and boxes to the caller. The timings are
// for benches and logs; no game logic reads them. Main thread only.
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
    uint32_t vertices = 0;  // drawn by the scene queue
    double stepMs = 0;      // wall time of step 2
    double frameMs = 0;     // wall time of the whole frame
};

class Frame {
public:
    explicit Frame(FrameDesc desc = {}) : desc_(std::move(desc)) {}

    // One frame that advances game time by `dt` seconds.
    FrameStats run(float dt);
    // Step 3 alone: the scene as it is now (the first frame, a screenshot).
    FrameStats draw();

    void setSurface(render::SurfaceDrawer surface) { desc_.surface = std::move(surface); }
    void setFinishSaves(bool finish) { desc_.finishSaves = finish; }

private:
    uint32_t drawScene();

    FrameDesc desc_;
};

}  // namespace lk::platform
