// Sprite3D: a model read from a Wavefront OBJ file (positions, texture
// coordinates, faces; one mesh per "o"/"g" group) and drawn flat: each
// vertex's x and y in node space, z ignored, textured and tinted like a
// sprite. The game's resource library offers model factories that no screen
// uses; this node keeps them real without a 3D pipeline. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/texture.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"

namespace lk::nodes {

class Mesh : public Ref {
public:
    struct Vertex {
        float x, y, z;
        float u, v;
    };
    const std::string& getName() const { return name_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    void setTexture(RefPtr<Texture> texture) { texture_ = std::move(texture); }
    Texture* getTexture() const { return texture_.get(); }

private:
    friend class Sprite3D;
    std::string name_;
    std::vector<Vertex> vertices_;  // three per triangle
    RefPtr<Texture> texture_;
};

class Sprite3D : public scene::Node {
public:
    // An empty model (with a log line) when the file cannot be read.
    static RefPtr<Sprite3D> create(const std::string& objPath);
    // Reads the model again from a file; false (model unchanged) when it cannot.
    bool initWithFile(const std::string& objPath);
    // Parses OBJ text; false when it holds no face.
    bool initWithText(const std::string& objText, const std::string& sourceName);

    void setTexture(RefPtr<Texture> texture);
    size_t getMeshCount() const { return meshes_.size(); }
    Mesh* getMeshByIndex(size_t index) const {
        return index < meshes_.size() ? meshes_[index].get() : nullptr;
    }

    void draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t flags) override;

private:
    std::vector<RefPtr<Mesh>> meshes_;
};

}  // namespace lk::nodes
