#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include <cmath>

using namespace hf;

// Sizes, outward winding and closed surfaces: a wrong winding shows as a negative volume, a gap
// or a flipped face as a volume off the solid's.
TEST(PrimitiveMeshes, SizedWoundOutwardAndClosed) {
    const float pi = glm::pi<float>();
    struct {
        PrimitiveMesh mesh;
        float volume;  // of the ideal solid, m^3; 0 for the open plane
    } cases[] = {
        {PrimitiveMesh::Box, 1.f},
        {PrimitiveMesh::Sphere, pi / 6.f},
        {PrimitiveMesh::Capsule, pi * 0.25f + pi / 6.f},
        {PrimitiveMesh::Cylinder, pi * 0.25f * 2.f},
        {PrimitiveMesh::Cone, pi * 0.25f / 3.f},
        {PrimitiveMesh::Plane, 0.f},
        {PrimitiveMesh::Wedge, 0.5f},
    };
    // A faceted solid sits inside the round one: coarser means a little smaller, never larger.
    struct {
        int segments;
        float shortfall;  // largest fraction of the round volume that may be missing
    } details[] = {{24, 0.03f}, {16, 0.08f}};
    for (auto [segments, shortfall] : details)
    for (auto [mesh, volume] : cases) {
        const MeshData data = BuildPrimitiveMesh(mesh, segments);
        ASSERT_FALSE(data.indices.empty());
        ASSERT_EQ(data.indices.size() % 3, 0u);
        glm::vec3 lo{1e9f}, hi{-1e9f};
        for (const auto& v : data.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
        }
        const glm::vec3 size = PrimitiveSize(mesh);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis] - lo[axis], size[axis], 1e-4f) << static_cast<int>(mesh) << " axis " << axis;
            EXPECT_NEAR(hi[axis] + lo[axis], 0.f, 1e-4f) << "centred";
        }
        float signedVolume = 0.f;
        int inward = 0;
        for (std::size_t i = 0; i < data.indices.size(); i += 3) {
            const auto& a = data.vertices[data.indices[i]];
            const auto& b = data.vertices[data.indices[i + 1]];
            const auto& c = data.vertices[data.indices[i + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.f) ++inward;
            signedVolume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6.f;
        }
        EXPECT_EQ(inward, 0) << static_cast<int>(mesh);
        if (volume > 0.f) {
            EXPECT_LE(signedVolume, volume * 1.0001f) << static_cast<int>(mesh);
            EXPECT_GE(signedVolume, volume * (1.f - shortfall)) << static_cast<int>(mesh) << " at " << segments;
        }
    }
}
