#pragma once
// The static level as the nav mesh builder sees it: world-space triangles to walk on, plus solid
// footprints (buildings, fences) whose insides must never become walkable, whatever their roofs
// or floors look like to the voxeliser.
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace hf {

struct SolidFootprint {
    std::vector<glm::vec2> cornersXZ;  // convex polygon on the ground plane, (x, z) in metres
    float minY = 0.f;                  // m, world height range the solid occupies
    float maxY = 0.f;
};

class NavMeshSourceGeometry {
public:
    // Triangles face up when wound clockwise seen from above (the engine's left-handed convention);
    // downward faces never become walkable.
    void AddTriangles(std::span<const glm::vec3> worldVertices, std::span<const int> indices);
    // A flat rectangle of `size` (x, z) metres centred on `center`, turned `yawDegrees` about +Y.
    void AddGroundQuad(const glm::vec3& center, const glm::vec2& size, float yawDegrees = 0.f);
    // A box turned `yawDegrees` about +Y. A solid box (a building, a fence) also gets a footprint;
    // a non-solid one is a platform whose top can be walked on.
    void AddBox(const glm::vec3& center, const glm::vec3& halfExtents, float yawDegrees = 0.f, bool solid = true);
    void AddSolidFootprint(std::span<const glm::vec2> cornersXZ, float minY, float maxY);

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<SolidFootprint>& footprints() const { return footprints_; }
    bool empty() const { return indices_.empty(); }
    void Clear();

    // Stable across runs and machines of the same byte order; part of the nav mesh cache key.
    std::uint64_t Hash() const;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<int> indices_;
    std::vector<SolidFootprint> footprints_;
};

}  // namespace hf
