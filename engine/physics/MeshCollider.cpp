/*
 * Keeps a triangle mesh and lends it out by pointer, with a version.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cassert>

namespace hf {

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    assert(indices.size() % 3 == 0);
    assert(std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < vertices.size(); }));
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // Shapes compare the mesh by address, so only the version shows that its contents changed.
    ++version_;
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.vertices = &vertices_;
    s.indices = &indices_;
    s.meshVersion = version_;
    return s;
}

}  // namespace hf
