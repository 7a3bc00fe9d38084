/*
 * Builds a plain ParticleSystem and fills in its settings; no texture is set here, and nothing is
 * drawn until the caller gives one.
 */
#include "engine/nodes/particle_flower.h"

namespace lk::nodes {

RefPtr<ParticleSystem> ParticleFlower::create() {
    RefPtr<ParticleSystem> p = ParticleSystem::create(250);
    p->duration = ParticleSystem::kDurationInfinity;
    p->gravity = Vec2(0, 0);
    p->speed = 80;
    p->speedVar = 10;
    p->radialAccel = -60;
    p->radialAccelVar = 0;
    p->tangentialAccel = 15;
    p->tangentialAccelVar = 0;
    p->angle = 90;
    // A spread of 360 either way covers every direction.
    p->angleVar = 360;
    p->life = 4;
    p->lifeVar = 1;
    p->startSize = 30;
    p->startSizeVar = 10;
    p->endSize = ParticleSystem::kStartSizeEqualToEndSize;
    p->startColor = Color4F(0.5f, 0.5f, 0.5f, 1.0f);
    p->startColorVar = Color4F(0.5f, 0.5f, 0.5f, 0.5f);
    p->endColor = Color4F(0, 0, 0, 1.0f);
    p->endColorVar = Color4F(0, 0, 0, 0);
    p->posVar = Vec2(0, 0);
    // 62.5 births a second times the 4 s mean life keeps about 250 alive, matching the capacity.
    p->setEmissionRate(250 / 4.0f);
    p->setBlendAdditive(true);
    return p;
}

}  // namespace lk::nodes
