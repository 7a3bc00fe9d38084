/*
 * Turns OBJ text into lists of loose triangles and queues them for drawing. Loading runs from
 * `create` through `initWithFile` to `initWithText`, which builds the meshes in a local list and
 * moves it into `meshes_` only when the whole text has been read without error. `draw` then goes
 * over `meshes_` each time it is called and transforms the vertices on the CPU. Textures sit on
 * the meshes, so `setTexture` has to follow a load: a later load brings in new meshes that have
 * none.
 */
#include "engine/nodes/sprite3d.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/base/log.h"
#include "engine/nodes/quad.h"
#include "engine/storage/file_utils.h"

namespace lk::nodes {
namespace {

// "v/vt/vn" (vt and vn optional) into 0-based indices; negative counts from the end.
bool readCorner(const std::string& token, size_t positions, size_t uvs, long* p, long* t) {
    // A value of 0 means "not given", as OBJ counts from 1. With 8 positions and 5 uvs, "3/5/2"
    // gives p = 2 and t = 4, "-1" gives p = 7, and "3//2" leaves t at -1, which the caller takes
    // as no texture coordinate.
    long values[2] = {0, 0};
    size_t slash = token.find('/');
    values[0] = std::strtol(token.c_str(), nullptr, 10);
    if (slash != std::string::npos && slash + 1 < token.size() && token[slash + 1] != '/')
        values[1] = std::strtol(token.c_str() + slash + 1, nullptr, 10);
    auto resolve = [](long value, size_t count) {
        return value < 0 ? static_cast<long>(count) + value : value - 1;
    };
    *p = resolve(values[0], positions);
    *t = values[1] == 0 ? -1 : resolve(values[1], uvs);
    return values[0] != 0 && *p >= 0 && *p < static_cast<long>(positions) && *t < static_cast<long>(uvs);
}

}  // namespace

// The result of the load is not passed on: the caller gets a model either way and can tell a
// failed load by a mesh count of 0.
RefPtr<Sprite3D> Sprite3D::create(const std::string& objPath) {
    RefPtr<Sprite3D> model = makeRef<Sprite3D>();
    model->initWithFile(objPath);
    return model;
}

bool Sprite3D::initWithFile(const std::string& objPath) {
    std::string text = storage::FileUtils::instance().readText(objPath);
    if (text.empty()) {
        LK_LOGE("sprite3d", "no model in %s", objPath.c_str());
        return false;
    }
    return initWithText(text, objPath);
}

bool Sprite3D::initWithText(const std::string& objText, const std::string& sourceName) {
    std::vector<Mesh::Vertex> positions;
    std::vector<std::pair<float, float>> uvs;
    std::vector<RefPtr<Mesh>> meshes;
    // Faces may come before the first "o" or "g" line; they go into an unnamed mesh made on
    // demand.
    auto current = [&]() -> Mesh& {
        if (meshes.empty()) meshes.push_back(makeRef<Mesh>());
        return *meshes.back();
    };
    std::istringstream lines(objText);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "v") {
            Mesh::Vertex v{0, 0, 0, 0, 0};
            words >> v.x >> v.y >> v.z;
            positions.push_back(v);
        } else if (kind == "vt") {
            float u = 0, v = 0;
            words >> u >> v;
            uvs.emplace_back(u, v);
        } else if (kind == "o" || kind == "g") {
            auto mesh = makeRef<Mesh>();
            words >> mesh->name_;
            meshes.push_back(mesh);
        } else if (kind == "f") {
            std::vector<Mesh::Vertex> corners;
            for (std::string token; words >> token;) {
                long p = 0, t = 0;
                // Checked against what has been read so far, so a face can use only vertices that
                // stand above it. The lists run on across groups, as OBJ indices count through the
                // whole file.
                if (!readCorner(token, positions.size(), uvs.size(), &p, &t)) {
                    LK_LOGE("sprite3d", "%s: a face names a vertex that does not exist", sourceName.c_str());
                    return false;
                }
                Mesh::Vertex v = positions[static_cast<size_t>(p)];
                if (t >= 0) {
                    v.u = uvs[static_cast<size_t>(t)].first;
                    v.v = 1.0f - uvs[static_cast<size_t>(t)].second;  // OBJ's v grows upward
                }
                corners.push_back(v);
            }
            // Corners a, b, c, d become a b c and a c d, six vertices in all. A face of fewer than
            // three corners adds nothing.
            for (size_t i = 2; i < corners.size(); ++i) {  // a fan of triangles
                current().vertices_.insert(current().vertices_.end(),
                                           {corners[0], corners[i - 1], corners[i]});
            }
        }
    }
    // Groups without triangles go, so mesh indices count only meshes that draw something.
    meshes.erase(std::remove_if(meshes.begin(), meshes.end(),
                                [](const RefPtr<Mesh>& m) { return m->vertices_.empty(); }),
                 meshes.end());
    if (meshes.empty()) {
        LK_LOGE("sprite3d", "%s holds no face", sourceName.c_str());
        return false;
    }
    meshes_ = std::move(meshes);
    return true;
}

void Sprite3D::setTexture(RefPtr<Texture> texture) {
    for (auto& mesh : meshes_) mesh->setTexture(texture);
}

void Sprite3D::draw(render::RenderQueue& queue, const AffineTransform& world, uint32_t /*flags*/) {
    Color4B color = premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    for (const auto& mesh : meshes_) {
        std::vector<render::Vertex> vertices;
        std::vector<uint16_t> indices;
        for (const auto& v : mesh->vertices()) {
            // Indices are 16 bits wide. The limit is a multiple of 3 (21845 triangles), so a
            // larger mesh is cut between triangles and never inside one.
            if (indices.size() >= 65535) break;
            Vec2 p = world.apply({v.x, v.y});
            vertices.push_back({p.x, p.y, v.u, v.v, color});
            // Vertices are not shared, so the indices simply run 0, 1, 2 and so on.
            indices.push_back(static_cast<uint16_t>(indices.size()));
        }
        render::TextureHandle handle =
            mesh->getTexture() ? mesh->getTexture()->handle() : render::TextureHandle();
        queue.addTriangles(handle, render::BlendMode::Normal, vertices.data(),
                           static_cast<uint32_t>(vertices.size()), indices.data(),
                           static_cast<uint32_t>(indices.size()));
    }
}

}  // namespace lk::nodes
