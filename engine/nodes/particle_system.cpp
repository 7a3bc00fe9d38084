/*
 * Simulates particles on the CPU and queues a quad for each. update() spends elapsed time on
 * emit(), moves what is alive, then erases the expired; draw() reads the result. Particle
 * positions are kept in the parent's space, so visit() has to store the parent's transform before
 * draw() uses it.
 */
#include "engine/nodes/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/nodes/quad.h"

namespace lk::nodes {
namespace {

// Uniform in [-1, 1] from the shared generator.
float spread() { return static_cast<float>(sharedRandom()() / 4294967295.0 * 2.0 - 1.0); }

Color4F varied(Color4F base, Color4F var) {
    auto c = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {c(base.r + var.r * spread()), c(base.g + var.g * spread()), c(base.b + var.b * spread()),
            c(base.a + var.a * spread())};
}

}  // namespace

RefPtr<ParticleSystem> ParticleSystem::create(int totalParticles) {
    RefPtr<ParticleSystem> system = makeRef<ParticleSystem>();
    system->setTotalParticles(totalParticles);
    return system;
}

void ParticleSystem::setTotalParticles(int total) {
    totalParticles_ = std::max(0, total);
    if (static_cast<int>(particles_.size()) > totalParticles_) particles_.resize(totalParticles_);
}

void ParticleSystem::setTexture(RefPtr<Texture> texture) {
    // Measured first because the move below may empty `texture`.
    Size size = texture ? texture->contentSize() : Size();
    setTextureWithRect(std::move(texture), Rect(0, 0, size.width, size.height));
}

void ParticleSystem::setTextureWithRect(RefPtr<Texture> texture, Rect rect) {
    texture_ = std::move(texture);
    textureRect_ = rect;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    scene::Node::onEnter();
    scheduleUpdate();
}

// Rates of change are spread over the particle's whole life, so colour and size reach their end
// values as it expires: size 30 to 10 over 4 s gives -5 per second.
void ParticleSystem::emit() {
    Particle p;
    p.timeToLive = std::max(0.0f, life + lifeVar * spread());
    p.start = getPosition();
    p.position = p.start + Vec2(posVar.x * spread(), posVar.y * spread());
    p.color = varied(startColor, startColorVar);
    Color4F end = varied(endColor, endColorVar);
    // A zero life would divide by zero; such a particle gets zero rates and is erased in the same
    // update().
    float inverseLife = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;
    p.colorDelta = {(end.r - p.color.r) * inverseLife, (end.g - p.color.g) * inverseLife,
                    (end.b - p.color.b) * inverseLife, (end.a - p.color.a) * inverseLife};
    p.size = std::max(0.0f, startSize + startSizeVar * spread());
    if (endSize == kStartSizeEqualToEndSize) {
        p.sizeDelta = 0;
    } else {
        float endValue = std::max(0.0f, endSize + endSizeVar * spread());
        p.sizeDelta = (endValue - p.size) * inverseLife;
    }
    float radians = (angle + angleVar * spread()) * 3.14159265f / 180.0f;
    float s = speed + speedVar * spread();
    p.velocity = Vec2(std::cos(radians), std::sin(radians)) * s;
    p.radialAccel = radialAccel + radialAccelVar * spread();
    p.tangentialAccel = tangentialAccel + tangentialAccelVar * spread();
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        float interval = 1.0f / emissionRate_;
        emitCounter_ += dt;
        // Time is paid out in whole intervals and the rest carried over: at 62.5 per second the
        // interval is 0.016 s, so a dt of 0.05 emits 3 and leaves 0.002.
        while (emitCounter_ > interval && static_cast<int>(particles_.size()) < totalParticles_) {
            emit();
            emitCounter_ -= interval;
        }
        // At the cap the owed time is dropped; otherwise a burst would follow as soon as particles
        // expire.
        if (static_cast<int>(particles_.size()) >= totalParticles_) emitCounter_ = 0;
        elapsed_ += dt;
        // Stopping ends emission only; living particles still play out below.
        if (duration != kDurationInfinity && elapsed_ > duration) stopSystem();
    }
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        Vec2 radial = (p.position - p.start).normalized();
        // The radial direction turned a quarter counter-clockwise, (1, 0) becoming (0, 1), then
        // scaled.
        Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
        Vec2 accel = radial * p.radialAccel + tangential + gravity;
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
        p.color.r += p.colorDelta.r * dt;
        p.color.g += p.colorDelta.g * dt;
        p.color.b += p.colorDelta.b * dt;
        p.color.a += p.colorDelta.a * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    }
    // remove_if keeps the survivors in birth order, which setTotalParticles() relies on when it
    // cuts the tail.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.timeToLive <= 0; }),
                     particles_.end());
}

void ParticleSystem::visit(render::RenderQueue& queue, const AffineTransform& parentWorld,
                           uint32_t parentFlags) {
    // draw() needs this rather than its own world argument, which includes the node's position;
    // emit() has already put that into each particle.
    parentWorld_ = parentWorld;
    scene::Node::visit(queue, parentWorld, parentFlags);
}

void ParticleSystem::draw(render::RenderQueue& queue, const AffineTransform&, uint32_t) {
    if (!texture_ || particles_.empty()) return;
    float tw = static_cast<float>(texture_->pixelsWide()), th = static_cast<float>(texture_->pixelsHigh());
    QuadUV uv{textureRect_.minX() / tw, textureRect_.minY() / th, textureRect_.maxX() / tw,
              textureRect_.maxY() / th};
    float opacity = getDisplayedOpacity() / 255.0f;
    render::BlendMode blend = additive_ ? render::BlendMode::Additive : render::BlendMode::Normal;
    for (const Particle& p : particles_) {
        float half = p.size * 0.5f;
        // A copy, so that the node's opacity is not multiplied into the stored colour again on
        // every draw.
        Color4F c = p.color;
        c.a *= opacity;
        addLocalQuad(queue, parentWorld_, Rect(p.position.x - half, p.position.y - half, p.size, p.size), uv,
                     premultipliedColor(c), texture_->handle(), blend);
    }
}

}  // namespace lk::nodes
