// Helpers shared by the drawable nodes: the premultiplied vertex colour of
// a node and a textured quad over a local rectangle. Main thread only.
#pragma once

#include "engine/base/affine_transform.h"
#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/render/render_queue.h"

namespace lk::nodes {

// Colour times opacity, premultiplied for the vertices.
Color4B premultipliedColor(Color3B color, uint8_t opacity);
Color4B premultipliedColor(Color4F color);

// Texture coordinates of a quad: u0,v0 at the local rect's upper-left corner.
struct QuadUV {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Adds the local rectangle `local`, mapped through `world`, as a quad.
void addLocalQuad(render::RenderQueue& queue, const AffineTransform& world, const Rect& local, QuadUV uv,
                  Color4B color, render::TextureHandle texture, render::BlendMode blend);

}  // namespace lk::nodes
