/*
 * Builds premultiplied vertex colours and turns a local rectangle into four transformed, textured
 * vertices for the render queue.
 */
#include "engine/nodes/quad.h"

#include <algorithm>

namespace lk::nodes {

Color4B premultipliedColor(Color3B color, uint8_t opacity) {
    // Adding 127 rounds to nearest instead of down: 3 at opacity 128 is 384 / 255, about 1.5, and
    // gives 2.
    auto scale = [opacity](uint8_t c) { return static_cast<uint8_t>((c * opacity + 127) / 255); };
    return Color4B(scale(color.r), scale(color.g), scale(color.b), opacity);
}

Color4B premultipliedColor(Color4F color) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    float a = std::clamp(color.a, 0.0f, 1.0f);
    return Color4B(byte(color.r * a), byte(color.g * a), byte(color.b * a), byte(a));
}

void addLocalQuad(render::RenderQueue& queue, const AffineTransform& world, const Rect& local, QuadUV uv,
                  Color4B color, render::TextureHandle texture, render::BlendMode blend) {
    const Vec2 corners[4] = {{local.minX(), local.minY()},
                             {local.maxX(), local.minY()},
                             {local.maxX(), local.maxY()},
                             {local.minX(), local.maxY()}};
    const float us[4] = {uv.u0, uv.u1, uv.u1, uv.u0};
    // The corners run counter-clockwise from the lower left, with y up, while v0 belongs to the
    // upper edge, so the first two corners take v1.
    const float vs[4] = {uv.v1, uv.v1, uv.v0, uv.v0};
    render::Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = world.apply(corners[i]);
        quad[i].x = p.x;
        quad[i].y = p.y;
        quad[i].u = us[i];
        quad[i].v = vs[i];
        quad[i].color = color;
    }
    queue.addQuad(texture, blend, quad);
}

}  // namespace lk::nodes
