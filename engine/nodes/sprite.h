// Sprite: a textured rectangle, made from an image file (through the
// texture cache), a sprite frame or a texture rectangle. It can be
// re-initialised in place to show another picture. Anchor (0.5, 0.5);
// content size = the frame's size; tinted by its colour and opacity;
// optionally flipped. Main thread only.
#pragma once

#include <string>

#include "engine/nodes/sprite_frame.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"

namespace lk::nodes {

class Sprite : public scene::Node {
public:
    static RefPtr<Sprite> create();
    // Null when the file gives no texture (the cache logs).
    static RefPtr<Sprite> create(const std::string& path);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // Null (with a log line) when no frame of that name is loaded.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture);

    Sprite();
    // Each replaces the picture; false (picture unchanged) when it cannot load.
    bool initWithFile(const std::string& path);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    // `rect` in pixels, origin top-left of the texture.
    bool initWithTexture(RefPtr<Texture> texture, Rect rect);
    bool initWithTexture(RefPtr<Texture> texture);

    Texture* getTexture() const { return texture_.get(); }
    // Pixels, origin top-left of the texture.
    const Rect& getTextureRect() const { return rect_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlendMode(render::BlendMode blend) { blend_ = blend; }
    render::BlendMode getBlendMode() const { return blend_; }

    void draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) override;

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    render::BlendMode blend_ = render::BlendMode::Normal;
};

}  // namespace lk::nodes
