// ParticleSystem in gravity mode: particles are born at the emitter's
// position (plus a variance) at `emissionRate` per second, up to
// `totalParticles` alive, and move under gravity, radial and tangential
// acceleration while their size and colour go from start to end values.
// Particles keep their place in the parent's space when the emitter moves.
// Each "var" is the half-width of a uniform spread from the shared random
// generator. Advances in update(dt) (scheduled while running). Main thread only.
#pragma once

#include <vector>

#include "engine/nodes/texture.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"

namespace lk::nodes {

class ParticleSystem : public scene::Node {
public:
    static constexpr float kDurationInfinity = -1.0f;
    static constexpr float kStartSizeEqualToEndSize = -1.0f;

    static RefPtr<ParticleSystem> create(int totalParticles);

    // Settings (public: set freely; the preset factory fills them).
    float duration = kDurationInfinity;
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    float angle = 0, angleVar = 0;  // degrees, counter-clockwise from +x
    float life = 1, lifeVar = 0;
    float startSize = 10, startSizeVar = 0;
    float endSize = kStartSizeEqualToEndSize, endSizeVar = 0;
    Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 1}, endColorVar{0, 0, 0, 0};
    Vec2 posVar;

    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    // Shrinking below the number alive drops the youngest.
    void setTotalParticles(int total);
    int getTotalParticles() const { return totalParticles_; }
    void setTexture(RefPtr<Texture> texture);
    // `rect` in pixels, origin top-left (e.g. a sheet frame's).
    void setTextureWithRect(RefPtr<Texture> texture, Rect rect);
    Texture* getTexture() const { return texture_.get(); }
    void setBlendAdditive(bool additive) { additive_ = additive; }
    bool isBlendAdditive() const { return additive_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    bool isActive() const { return active_; }
    void stopSystem() { active_ = false; }
    void resetSystem();

    void onEnter() override;
    void update(float dt) override;
    void visit(render::RenderQueue& queue, const AffineTransform& parentWorld, uint32_t parentFlags) override;
    void draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) override;

private:
    struct Particle {
        Vec2 position, start, velocity;
        float radialAccel, tangentialAccel;
        Color4F color, colorDelta;
        float size, sizeDelta;
        float timeToLive;
    };
    void emit();

    std::vector<Particle> particles_;
    int totalParticles_ = 0;
    float emissionRate_ = 0;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
    bool additive_ = false;
    RefPtr<Texture> texture_;
    Rect textureRect_;
    AffineTransform parentWorld_;
};

}  // namespace lk::nodes
