#include "engine/render/render_queue.h"

namespace lk::render {

void RenderQueue::addTriangles(TextureHandle texture, BlendMode blend, const Vertex* vertices,
                               uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) return;
    uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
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

void RenderQueue::addCallback(std::function<void()> callback) {
    Command command;
    command.kind = Command::Kind::Callback;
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

}  // namespace lk::render
