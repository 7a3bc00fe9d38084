/*
 * Makes sprites and draws each as one tinted, textured quad. Apart from the plain create(), a
 * factory makes an empty node, runs an init method on it and returns null if that fails. The init
 * methods end in initWithTexture with a rectangle, which sets texture, rectangle and content size
 * together. draw then takes the texture coordinates from the rectangle and the quad's size from
 * the content size, so the two may differ.
 */
#include "engine/nodes/sprite.h"

#include "engine/base/log.h"
#include "engine/nodes/quad.h"
#include "engine/nodes/sprite_frame_cache.h"
#include "engine/nodes/texture_cache.h"

namespace lk::nodes {

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

RefPtr<Sprite> Sprite::create() { return makeRef<Sprite>(); }

RefPtr<Sprite> Sprite::create(const std::string& path) {
    RefPtr<Sprite> sprite = makeRef<Sprite>();
    return sprite->initWithFile(path) ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    RefPtr<Sprite> sprite = makeRef<Sprite>();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    RefPtr<Sprite> sprite = makeRef<Sprite>();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture) {
    RefPtr<Sprite> sprite = makeRef<Sprite>();
    return sprite->initWithTexture(std::move(texture)) ? sprite : nullptr;
}

bool Sprite::initWithFile(const std::string& path) {
    return initWithTexture(TextureCache::shared().addImage(path));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect())) return false;
    // Must follow initWithTexture, which has just set the content size to the packed rectangle's
    // size.
    setContentSize(frame->getOriginalSize());
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().getSpriteFrameByName(name);
    if (!frame) LK_LOGE("sprite", "no sprite frame named %s", name.c_str());
    // A null frame is passed on deliberately: initWithSpriteFrame turns it into false before
    // touching the sprite.
    return initWithSpriteFrame(frame);
}

bool Sprite::initWithTexture(RefPtr<Texture> texture, Rect rect) {
    if (!texture) return false;
    texture_ = std::move(texture);
    rect_ = rect;
    setContentSize(rect.size);
    return true;
}

bool Sprite::initWithTexture(RefPtr<Texture> texture) {
    if (!texture) return false;
    // Read before the move below, which leaves `texture` empty.
    Size size = texture->contentSize();
    return initWithTexture(std::move(texture), Rect(0, 0, size.width, size.height));
}

void Sprite::draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t) {
    // Covers a sprite without a picture, and keeps the divisions below from dividing by zero.
    if (!texture_ || texture_->pixelsWide() == 0 || texture_->pixelsHigh() == 0) return;
    float w = static_cast<float>(texture_->pixelsWide()), h = static_cast<float>(texture_->pixelsHigh());
    // Pixels become fractions of the page: the 32x32 rectangle at (64, 0) of a 128x64 page gives u
    // 0.5 to 0.75 and v 0 to 0.5.
    QuadUV uv{rect_.minX() / w, rect_.minY() / h, rect_.maxX() / w, rect_.maxY() / h};
    // Swapping the two ends mirrors the picture while the quad's corners, and so its place in the
    // node, stay as they are.
    if (flippedX_) std::swap(uv.u0, uv.u1);
    if (flippedY_) std::swap(uv.v0, uv.v1);
    Size size = getContentSize();
    addLocalQuad(queue, world, Rect(0, 0, size.width, size.height), uv,
                 premultipliedColor(getDisplayedColor(), getDisplayedOpacity()), texture_->handle(), blend_);
}

}  // namespace lk::nodes
