// DrawNode: strokes as round-capped thick segments, kept until clear().
// Each segment is six triangles (18 vertices) over a disc texture: the two
// end squares show half discs, the middle the disc's full width. The disc
// texture is made once per render device. Main thread only.
#pragma once

#include <vector>

#include "engine/render/render_queue.h"
#include "engine/scene/node.h"

namespace lk::nodes {

class DrawNode : public scene::Node {
public:
    static RefPtr<DrawNode> create();
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void clear();
    // Vertices the node adds to a frame.
    size_t vertexCount() const { return vertices_.size(); }
    size_t segmentCount() const { return vertices_.size() / kVerticesPerSegment; }
    // Removes the `count` oldest segments (all of them when there are fewer);
    // the later ones stay as they were drawn.
    void removeOldestSegments(size_t count);

    void draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) override;
    bool drawsNothing() const override {
        return !isVisible() || (vertices_.empty() && childrenDrawNothing());
    }

private:
    static constexpr size_t kVerticesPerSegment = 18;
    std::vector<render::Vertex> vertices_;  // local space
};

}  // namespace lk::nodes
