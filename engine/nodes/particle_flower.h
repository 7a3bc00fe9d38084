// The flower-style emitter preset: endless, gravity (0, 0), speed 80 +- 10,
// radial acceleration -60, tangential 15, angle 90 +- 360 degrees, life
// 4 +- 1 s, start size 30 +- 10 with the end size equal to the start,
// start colour (0.5, 0.5, 0.5, 1) +- (0.5, 0.5, 0.5, 0.5), end colour
// (0, 0, 0, 1), additive blending, 250 particles at 62.5 per second.
// Main thread only.
#pragma once

#include "engine/nodes/particle_system.h"

namespace lk::nodes {

class ParticleFlower {
public:
    static RefPtr<ParticleSystem> create();
};

}  // namespace lk::nodes
