/*
 * Turns strokes into textured triangles when they are added and keeps them in local space in one
 * flat vertex list. Drawing copies that list, places and fades the copy, and queues it in chunks
 * over a shared disc texture. Removal and counting rely on each segment taking the same number of
 * vertices.
 */
#include "engine/nodes/draw_node.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/nodes/quad.h"
#include "engine/nodes/texture.h"
#include "engine/render/render_device.h"

namespace lk::nodes {
namespace {

// A white disc with a soft one-pixel rim, premultiplied by the texture upload.
RefPtr<Texture>& discTexture() {
    static RefPtr<Texture> disc;
    // A texture made on an earlier device is replaced once the serial differs.
    if (!disc || disc->deviceSerial() != render::renderDevice().serial()) {
        const int size = 64;
        image::Image image(size, size);
        float centre = size * 0.5f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
                // Alpha falls from 1 to 0 over the last pixel: at (63, 32) d is about 31.5, so a
                // is about 0.5 and the stored alpha 126.
                float a = std::fmin(1.0f, std::fmax(0.0f, centre - d));
                image.setPixel(x, y, Color4B(255, 255, 255, static_cast<uint8_t>(a * 255.0f + 0.5f)));
            }
        disc = Texture::create(image);
    }
    return disc;
}

}  // namespace

RefPtr<DrawNode> DrawNode::create() { return makeRef<DrawNode>(); }

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    Vec2 along = (to - from).normalized();
    // A segment of no length has no direction; any unit vector lets the two caps still form a full
    // disc.
    if (along == Vec2()) along = Vec2(1, 0);
    Vec2 t = along * radius, n = Vec2(-along.y, along.x) * radius;
    Color4B c = premultipliedColor(color);
    // Three quads along the segment: cap at `from`, body, cap at `to`.
    const Vec2 rows[4] = {from - t, from, to, to + t};
    const float vs[4] = {0.0f, 0.5f, 0.5f, 1.0f};
    auto vertex = [&](int row, float side) {
        render::Vertex v;
        Vec2 p = rows[row] + n * side;
        v.x = p.x;
        v.y = p.y;
        v.u = (side + 1.0f) * 0.5f;
        v.v = vs[row];
        v.color = c;
        return v;
    };
    for (int row = 0; row < 3; ++row) {
        render::Vertex a = vertex(row, -1), b = vertex(row, 1), d = vertex(row + 1, 1),
                       e = vertex(row + 1, -1);
        // Two triangles sharing the edge a-d; three rows of six vertices must add up to
        // kVerticesPerSegment.
        vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
    }
}

void DrawNode::clear() { vertices_.clear(); }

void DrawNode::removeOldestSegments(size_t count) {
    // Clamped to what is held: with 2 segments, a count of 5 gives min(36, 90) = 36.
    const size_t vertices = std::min(vertices_.size(), count * kVerticesPerSegment);
    vertices_.erase(vertices_.begin(), vertices_.begin() + static_cast<std::ptrdiff_t>(vertices));
}

void DrawNode::draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t) {
    if (vertices_.empty()) return;
    RefPtr<Texture>& disc = discTexture();
    if (!disc) return;
    uint8_t opacity = getDisplayedOpacity();
    // The stored vertices stay untransformed and unfaded, so neither effect builds up from frame
    // to frame.
    std::vector<render::Vertex> placed(vertices_);
    std::vector<uint16_t> indices;
    for (render::Vertex& v : placed) {
        Vec2 p = world.apply(Vec2(v.x, v.y));
        v.x = p.x;
        v.y = p.y;
        // Colours are premultiplied, so opacity scales all four channels: 200 at opacity 128
        // becomes 100.
        if (opacity != 255)
            v.color = Color4B(uint8_t(v.color.r * opacity / 255), uint8_t(v.color.g * opacity / 255),
                              uint8_t(v.color.b * opacity / 255), uint8_t(v.color.a * opacity / 255));
    }
    // Index chunks stay within 16 bits.
    const size_t chunk = 18 * 3000;
    // 54000 is a multiple of 18, so no triangle is split: 63000 vertices go out as 54000 and 9000,
    // each chunk's indices starting again at 0.
    for (size_t first = 0; first < placed.size(); first += chunk) {
        size_t count = std::min(chunk, placed.size() - first);
        indices.resize(count);
        for (size_t i = 0; i < count; ++i) indices[i] = static_cast<uint16_t>(i);
        queue.addTriangles(disc->handle(), render::BlendMode::Normal, placed.data() + first,
                           static_cast<uint32_t>(count), indices.data(), static_cast<uint32_t>(count));
    }
}

}  // namespace lk::nodes
