/*
 * Records drawing as a flat list of commands over shared vertex and index arrays, in the order it
 * is to be executed. Neighbouring triangles with the same texture and blend mode merge into one
 * command, while clips, scissors, targets and callbacks are commands of their own and so end a
 * batch. Pushes and pops are recorded as they come, without a check that they pair up.
 * colourBounds reads a stretch of that list back to find the box its colour falls in.
 */
#include "engine/render/render_queue.h"

#include <algorithm>

namespace lk::render {

void RenderQueue::addTriangles(TextureHandle texture, BlendMode blend, const Vertex* vertices,
                               uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) return;
    // The caller's indices count from its own first vertex, so they are shifted by what the queue
    // already holds: after one quad, a second quad's 0, 1, 2, 0, 2, 3 are stored as 4, 5, 6, 4, 6,
    // 7.
    uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    // Only the very last command may be extended; joining an earlier one would change the drawing
    // order or move triangles across a clip or target change.
    bool extend = !commands_.empty() && commands_.back().kind == Command::Kind::Triangles &&
                  commands_.back().texture == texture && commands_.back().blend == blend;
    if (!extend) {
        Command command;
        command.kind = Command::Kind::Triangles;
        command.texture = texture;
        command.blend = blend;
        command.firstIndex = static_cast<uint32_t>(indices_.size());
        commands_.push_back(command);
    }
    for (uint32_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    commands_.back().indexCount += indexCount;
}

void RenderQueue::addQuad(TextureHandle texture, BlendMode blend, const Vertex quad[4]) {
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must go round the
    // outline, not row by row.
    static const uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    addTriangles(texture, blend, quad, 4, kQuadIndices, 6);
}

void RenderQueue::addSolidQuad(const Vec2 corners[4], Color4B premultipliedColor) {
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i].x = corners[i].x;
        quad[i].y = corners[i].y;
        quad[i].color = premultipliedColor;
    }
    addQuad(TextureHandle(), BlendMode::Normal, quad);
}

// Triangles added between this and beginClipContent form the clip's shape; those from there to
// popClip are the content it limits.
void RenderQueue::pushClip(float alphaThreshold, bool inverted) {
    Command command;
    command.kind = Command::Kind::PushClip;
    command.alphaThreshold = alphaThreshold;
    command.inverted = inverted;
    commands_.push_back(command);
}

void RenderQueue::beginClipContent() {
    Command command;
    command.kind = Command::Kind::BeginClipContent;
    commands_.push_back(command);
}

void RenderQueue::popClip() {
    Command command;
    command.kind = Command::Kind::PopClip;
    commands_.push_back(command);
}

void RenderQueue::beginTarget(TargetHandle target, const AffineTransform& targetView, bool clearColor,
                              Color4F clearValue, bool clearDepthStencil) {
    Command command;
    command.kind = Command::Kind::BeginTarget;
    command.target = target;
    command.targetView = targetView;
    command.clearColor = clearColor;
    command.clearValue = clearValue;
    command.clearDepthStencil = clearDepthStencil;
    commands_.push_back(command);
}

void RenderQueue::endTarget() {
    Command command;
    command.kind = Command::Kind::EndTarget;
    commands_.push_back(command);
}

void RenderQueue::pushScissor(const Rect& box) {
    Command command;
    command.kind = Command::Kind::PushScissor;
    command.box = box;
    commands_.push_back(command);
}

void RenderQueue::popScissor() {
    Command command;
    command.kind = Command::Kind::PopScissor;
    commands_.push_back(command);
}

void RenderQueue::addCallback(std::function<void()> callback) {
    Command command;
    command.kind = Command::Kind::Callback;
    // The command carries only a position in callbacks_, which holds until clear() empties both
    // lists together.
    command.callbackIndex = static_cast<uint32_t>(callbacks_.size());
    callbacks_.push_back(std::move(callback));
    commands_.push_back(command);
}

void RenderQueue::clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    callbacks_.clear();
    vertexAdjustment_ = 0;
}

// Returns the box around the triangles that commands [firstCommand, endCommand) draw into the
// target current at the start, cut down by the clips and scissors opened in that range. It works
// on whole boxes and ignores alpha, so the result can be larger than the pixels really touched. An
// empty range gives an empty box.
Rect colourBounds(const RenderQueue& queue, size_t firstCommand, size_t endCommand) {
    using Kind = Command::Kind;
    // Stands for "no limit". Its width of 2e9 is also how an inverted clip is recognised below.
    const Rect anywhere(-1e9f, -1e9f, 2e9f, 2e9f);
    const std::vector<Command>& commands = queue.commands();
    endCommand = std::min(endCommand, commands.size());
    // The boxes that hold what is drawn: open clips' shapes and scissors.
    // A target drawn into from here holds its own drawing until its end.
    std::vector<Rect> holders;
    Rect shape, bounds;
    bool shaping = false;
    // Nesting depth of targets begun inside the range: begin, begin, end, end counts 1, 2, 1, 0,
    // and commands count again only after the last.
    int otherTarget = 0;
    auto boxOf = [&queue](const Command& command) {
        const std::vector<uint32_t>& indices = queue.indices();
        const std::vector<Vertex>& vertices = queue.vertices();
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
            const Vertex& v = vertices[indices[i]];
            // The first vertex seeds the box; starting from zero would stretch it to the origin.
            if (i == command.firstIndex) x0 = x1 = v.x, y0 = y1 = v.y;
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        return Rect(x0, y0, x1 - x0, y1 - y0);
    };
    auto add = [](Rect& into, const Rect& box) {
        // Empty boxes are left out, since a union with one could pull the result towards its
        // position.
        if (box.size.empty()) return;
        into = into.size.empty() ? box : into.unionWith(box);
    };
    auto hold = [&holders](const Rect& box) {
        // Each entry is already cut by the one beneath it, so the top alone is the full limit. A
        // scissor spanning x 0 to 100 inside one spanning 50 to 200 is stored as 50 to 100, and
        // popping it brings back 50 to 200.
        holders.push_back(holders.empty() ? box : box.intersection(holders.back()));
    };
    for (size_t k = firstCommand; k < endCommand; ++k) {
        const Command& command = commands[k];
        if (otherTarget > 0) {
            if (command.kind == Kind::BeginTarget) ++otherTarget;
            if (command.kind == Kind::EndTarget) --otherTarget;
            continue;
        }
        switch (command.kind) {
            case Kind::BeginTarget:
                otherTarget = 1;
                break;
            case Kind::PushClip:
                shaping = true;
                // An inverted clip shows what lies outside its shape, so the shape's box cannot
                // bound the content. A normal one starts empty and grows with each shape triangle
                // batch.
                shape = command.inverted ? anywhere : Rect();
                break;
            case Kind::BeginClipContent:
                shaping = false;
                hold(shape);
                break;
            case Kind::PushScissor:
                hold(command.box);
                break;
            case Kind::PopClip:
            case Kind::PopScissor:
                // The range may begin inside a clip or scissor whose push came earlier, so a pop
                // can find nothing to remove.
                if (!holders.empty()) holders.pop_back();
                break;
            case Kind::Triangles: {
                const Rect box = boxOf(command);
                if (shaping) {
                    // Shape triangles only widen the clip's box and are not counted as colour; the
                    // unlimited box of an inverted clip stays as it is.
                    if (shape.size.width < 1e9f) add(shape, box);
                } else {
                    add(bounds, holders.empty() ? box : box.intersection(holders.back()));
                }
                break;
            }
            default:
                break;
        }
    }
    return bounds;
}

}  // namespace lk::render
