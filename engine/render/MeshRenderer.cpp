#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace hf {
namespace {
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
}  // namespace

glm::vec3 PrimitiveSize(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Box: return {1.f, 1.f, 1.f};
        case PrimitiveMesh::Sphere: return {1.f, 1.f, 1.f};
        case PrimitiveMesh::Capsule: return {1.f, 2.f, 1.f};
        case PrimitiveMesh::Cylinder: return {1.f, 2.f, 1.f};
        case PrimitiveMesh::Cone: return {1.f, 1.f, 1.f};
        case PrimitiveMesh::Plane: return {10.f, 0.f, 10.f};
        case PrimitiveMesh::Wedge: return {1.f, 1.f, 1.f};
    }
    return {1.f, 1.f, 1.f};
}

MeshRenderer::~MeshRenderer() { std::erase(Registry(), this); }

void MeshRenderer::OnEnable() { Registry().push_back(this); }
void MeshRenderer::OnDisable() { std::erase(Registry(), this); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Registry(); }

}  // namespace hf
