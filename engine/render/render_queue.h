// The render queue: plain data that nodes fill while the scene graph is
// visited, and that a backend (the GL renderer, or a test) executes.
// Nodes never call GL; they describe what to draw here.
//
// Coordinates are world design units (the director maps design units to the
// framebuffer). Vertex colours are premultiplied by alpha. Commands run in
// the order they were added. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/affine_transform.h"
#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/base/vec2.h"
#include "engine/render/handles.h"

namespace lk::render {

struct Vertex {
    float x = 0, y = 0;  // world design units
    float u = 0, v = 0;  // texture coordinates, v = 0 at the image's top row
    Color4B color;       // premultiplied
};

enum class BlendMode : uint8_t {
    Normal,    // premultiplied source over: ONE, ONE_MINUS_SRC_ALPHA
    Additive,  // source added: ONE, ONE
};

struct Command {
    enum class Kind : uint8_t {
        Triangles,  // vertices[firstVertex..] indexed by indices[firstIndex, +indexCount]
        PushClip,   // following commands up to BeginClipContent draw the stencil shape
        BeginClipContent,
        PopClip,
        BeginTarget,  // following commands draw into `target` until EndTarget
        EndTarget,
        Callback,     // runs `callback` at this point of execution (e.g. save a target)
        PushScissor,  // following commands up to its PopScissor change only pixels inside `box`
        PopScissor,
    };
    Kind kind = Kind::Triangles;
    BlendMode blend = BlendMode::Normal;
    TextureHandle texture;  // none: solid colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // PushClip
    float alphaThreshold = 1.0f;
    bool inverted = false;
    // BeginTarget
    TargetHandle target;
    bool clearColor = false;
    bool clearDepthStencil = false;
    Color4F clearValue{0, 0, 0, 0};
    AffineTransform targetView;  // world design units -> target pixels
    uint32_t callbackIndex = 0;
    // PushScissor: world design units, widened to whole pixels by the
    // backend and cut to the boxes pushed before it; empty: no pixel.
    Rect box;
};

class RenderQueue {
public:
    // Appends triangles; indices are relative to the first of `vertices`.
    // Consecutive calls with the same texture and blend share one command.
    void addTriangles(TextureHandle texture, BlendMode blend, const Vertex* vertices, uint32_t vertexCount,
                      const uint16_t* indices, uint32_t indexCount);
    // A quad given as lower-left, lower-right, upper-right, upper-left.
    void addQuad(TextureHandle texture, BlendMode blend, const Vertex quad[4]);
    // An untextured quad covering `corners` (same order as addQuad).
    void addSolidQuad(const Vec2 corners[4], Color4B premultipliedColor);

    void pushClip(float alphaThreshold, bool inverted);
    void beginClipContent();
    void popClip();
    void beginTarget(TargetHandle target, const AffineTransform& targetView, bool clearColor,
                     Color4F clearValue, bool clearDepthStencil);
    void endTarget();
    // Until the matching popScissor, drawing changes only the pixels
    // inside `box` (and inside every box pushed before and still open).
    // Pixels outside it are left exactly as they are, so a drawing cut
    // this way is the uncut drawing wherever it is drawn at all.
    void pushScissor(const Rect& box);
    void popScissor();
    void addCallback(std::function<void()> callback);

    const std::vector<Command>& commands() const { return commands_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    std::vector<std::function<void()>>& callbacks() { return callbacks_; }
    // Vertices added since the last clear (what "vertices drawn" counts),
    // with the adjustments below.
    uint32_t vertexCount() const {
        const int64_t count = static_cast<int64_t>(vertices_.size()) + vertexAdjustment_;
        return count > 0 ? static_cast<uint32_t>(count) : 0;
    }
    // Changes the count by `delta`: a cache that stands for drawing counts
    // what it stands for, not what it adds.
    void adjustVertexCount(int64_t delta) { vertexAdjustment_ += delta; }
    void clear();

private:
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<std::function<void()>> callbacks_;
    int64_t vertexAdjustment_ = 0;
};

// The box (world design units) of the pixels whose colour the commands
// [firstCommand, endCommand) of `queue` may change; empty when they change
// none. Clip shapes only write the stencil (which each clip resets inside
// its shape again), what a clip holds changes colour only inside its
// shape's box (an inverted one: anywhere), scissors cut what they hold,
// and drawing into another target changes none of these pixels.
Rect colourBounds(const RenderQueue& queue, size_t firstCommand = 0, size_t endCommand = SIZE_MAX);

}  // namespace lk::render
