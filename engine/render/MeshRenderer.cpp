/*
 * Holds the unit extents of the primitives and ties a renderer's place in the run's list to being
 * enabled: enabling enlists it, and disabling or destroying it delists it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace hf {

glm::vec3 PrimitiveSize(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Box: return {1.f, 1.f, 1.f};
        case PrimitiveMesh::Sphere: return {1.f, 1.f, 1.f};
        case PrimitiveMesh::Capsule: return {1.f, 2.f, 1.f};
        case PrimitiveMesh::Cylinder: return {1.f, 2.f, 1.f};
        case PrimitiveMesh::Cone: return {1.f, 1.f, 1.f};
        // Zero height: a caller that divides by an extent must skip that axis, as the outline
        // shell does.
        case PrimitiveMesh::Plane: return {10.f, 0.f, 10.f};
        case PrimitiveMesh::Wedge: return {1.f, 1.f, 1.f};
    }
    return {1.f, 1.f, 1.f};
}

MeshRenderer::~MeshRenderer() { Delist(*this); }

void MeshRenderer::OnEnable() { Enlist(*this); }
void MeshRenderer::OnDisable() { Delist(*this); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return EnabledOfRun<MeshRenderer>(); }

}  // namespace hf
