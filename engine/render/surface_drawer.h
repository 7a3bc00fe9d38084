// How a frame reaches the host's screen: a function that executes a render
// queue through a view (design units to framebuffer pixels, y up) into the
// host's surface and returns the vertices it drew. The GL renderer makes one
// for a surface of a given size (`gl::Renderer::screen`).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/affine_transform.h"
#include "engine/render/render_queue.h"

namespace lk::render {

using SurfaceDrawer = std::function<uint32_t(RenderQueue& queue, const AffineTransform& view)>;

}  // namespace lk::render
