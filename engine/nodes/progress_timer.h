// ProgressTimer: shows part of a sprite as a bar. The shown part grows
// from `midpoint` (normalised in the sprite) with the percentage, along the
// axes whose change rate is 1 (rate 0: that axis always shows whole). Its
// percentage can be driven by a progress action. Main thread only.
#pragma once

#include "engine/actions/percentage_target.h"
#include "engine/nodes/sprite.h"

namespace lk::nodes {

class ProgressTimer : public scene::Node, public actions::PercentageTarget {
public:
    enum class Type { Bar };
    static RefPtr<ProgressTimer> create(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }
    Vec2 getBarChangeRate() const { return changeRate_; }
    float getPercentage() const override { return percentage_; }
    // Clamped to 0..100.
    void setPercentage(float percent) override;
    Sprite* getSprite() const { return sprite_.get(); }
    // The shown part in normalised sprite coordinates (0..1, y up).
    Rect shownPart() const;

    void draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) override;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
    float percentage_ = 0;
};

}  // namespace lk::nodes
