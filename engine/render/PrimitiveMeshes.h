#pragma once
// Geometry of the unit primitives (see MeshRenderer.h for their sizes), built on the CPU once.
// Triangles wind counter-clockwise seen from outside in right-handed terms, i.e. their
// cross(b - a, c - a) points out of the surface.
#include "engine/render/MeshRenderer.h"

#include <cstdint>
#include <vector>

namespace hf {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
};

// `segments` around the Y axis (rounded to a multiple of 4; rings pole to pole are half as
// many); boxes and planes ignore it.
MeshData BuildPrimitiveMesh(PrimitiveMesh mesh, int segments);

}  // namespace hf
