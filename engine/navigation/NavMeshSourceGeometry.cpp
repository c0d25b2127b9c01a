/*
 * Gathers level geometry into one shared vertex and index list, plus separate footprints for
 * solids. Ground quads pass through AddBox as boxes of zero height, and solid boxes also record
 * their base outline through AddSolidFootprint. Indices always refer to the combined vertex list,
 * so each addition offsets its own by the vertices already there. Hash then condenses all three
 * lists into one key.
 */
#include "engine/navigation/NavMeshSourceGeometry.h"

#include "engine/navigation/NavHash.h"

#include <glm/gtc/quaternion.hpp>

#include <cassert>

namespace hf {
namespace {
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f)); }
}  // namespace

void NavMeshSourceGeometry::AddTriangles(std::span<const glm::vec3> worldVertices, std::span<const int> indices) {
    assert(indices.size() % 3 == 0);
    // With 8 vertices already stored, an incoming index of 2 becomes 10.
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), worldVertices.begin(), worldVertices.end());
    for (int i : indices) {
        assert(i >= 0 && static_cast<std::size_t>(i) < worldVertices.size());
        indices_.push_back(base + i);
    }
}

void NavMeshSourceGeometry::AddGroundQuad(const glm::vec3& center, const glm::vec2& size, float yawDegrees) {
    AddBox(center, {size.x * 0.5f, 0.f, size.y * 0.5f}, yawDegrees, false);
}

void NavMeshSourceGeometry::AddBox(const glm::vec3& center, const glm::vec3& half, float yawDegrees, bool solid) {
    const glm::quat q = Yaw(yawDegrees);
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs of x, y and z: corner 5 (binary 101) is +x, -y, +z.
        const glm::vec3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        corners[i] = center + q * local;
    }
    // Corner quads per face with the face's outward axis; the winding is fixed up from the axis so
    // a face points outwards under the builder's cross-product rule whatever order is listed here.
    struct Face {
        int a, b, c, d;
        glm::vec3 outward;
    };
    const Face faces[] = {{2, 3, 7, 6, {0, 1, 0}},  {0, 1, 5, 4, {0, -1, 0}}, {1, 3, 7, 5, {1, 0, 0}},
                          {0, 2, 6, 4, {-1, 0, 0}}, {4, 5, 7, 6, {0, 0, 1}},  {0, 1, 3, 2, {0, 0, -1}}};
    const bool flat = half.y == 0.f;
    for (const Face& f : faces) {
        if (flat && f.outward.y <= 0.f) continue;  // a quad is its top face only
        const glm::vec3 out = q * f.outward;
        const int base = static_cast<int>(vertices_.size());
        for (int k : {f.a, f.b, f.c, f.d}) vertices_.push_back(corners[k]);
        // For an unturned box with half extents of 1, the top face has edges (2,0,0) and (2,0,2),
        // whose cross product is (0,-4,0). That opposes the outward axis, so the second branch
        // swaps the winding.
        const glm::vec3 n = glm::cross(corners[f.b] - corners[f.a], corners[f.c] - corners[f.a]);
        if (glm::dot(n, out) >= 0.f) indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        else indices_.insert(indices_.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    if (solid && !flat) {
        // Corners 0, 1, 5, 4 walk round the base in order; 0, 1, 4, 5 would make the outline cross
        // itself.
        const glm::vec2 foot[] = {{corners[0].x, corners[0].z}, {corners[1].x, corners[1].z},
                                  {corners[5].x, corners[5].z}, {corners[4].x, corners[4].z}};
        AddSolidFootprint(foot, center.y - half.y, center.y + half.y);
    }
}

void NavMeshSourceGeometry::AddSolidFootprint(std::span<const glm::vec2> cornersXZ, float minY, float maxY) {
    assert(cornersXZ.size() >= 3 && minY <= maxY);
    footprints_.push_back({{cornersXZ.begin(), cornersXZ.end()}, minY, maxY});
}

void NavMeshSourceGeometry::Clear() {
    vertices_.clear();
    indices_.clear();
    footprints_.clear();
}

std::uint64_t NavMeshSourceGeometry::Hash() const {
    NavHash h;
    // Each count goes in before its data, so the boundaries between the lists are hashed as well
    // as their bytes.
    h.Add(vertices_.size());
    h.AddBytes(vertices_.data(), vertices_.size() * sizeof(glm::vec3));
    h.Add(indices_.size());
    h.AddBytes(indices_.data(), indices_.size() * sizeof(int));
    h.Add(footprints_.size());
    for (const SolidFootprint& f : footprints_) {
        h.Add(f.cornersXZ.size());
        h.AddBytes(f.cornersXZ.data(), f.cornersXZ.size() * sizeof(glm::vec2));
        h.Add(f.minY);
        h.Add(f.maxY);
    }
    return h.value;
}

}  // namespace hf
