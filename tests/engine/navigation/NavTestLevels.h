#pragma once
// Small levels shared by the navigation tests.
#include "engine/navigation/NavMesh.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace navtest {

inline hf::NavMeshSettings Settings() { return {}; }

// A 40 m square field split by a fence along z = 0 from x = -20 to x = 10, so the way from
// kSouth to kNorth goes round its east end; a building stands in the north-west.
inline const glm::vec3 kSouth{0.f, 0.f, -5.f};
inline const glm::vec3 kNorth{0.f, 0.f, 5.f};
inline constexpr float kFenceEndX = 10.f;
inline const glm::vec3 kBuildingCenter{-10.f, 1.5f, 10.f};
inline const glm::vec3 kBuildingHalf{3.f, 1.5f, 3.f};

inline hf::NavMeshSourceGeometry FencedField() {
    hf::NavMeshSourceGeometry g;
    g.AddGroundQuad({0.f, 0.f, 0.f}, {40.f, 40.f});
    g.AddBox({-5.f, 1.f, 0.f}, {15.f, 1.f, 0.1f});
    g.AddBox(kBuildingCenter, kBuildingHalf);
    return g;
}

// A corridor 40 m long along x between walls whose inner faces are at z = +-4.9.
inline hf::NavMeshSourceGeometry Corridor() {
    hf::NavMeshSourceGeometry g;
    g.AddGroundQuad({0.f, 0.f, 0.f}, {40.f, 12.f});
    g.AddBox({0.f, 1.f, 5.f}, {20.f, 1.f, 0.1f});
    g.AddBox({0.f, 1.f, -5.f}, {20.f, 1.f, 0.1f});
    return g;
}

}  // namespace navtest

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavigationSystem.h"

#include <functional>

namespace navtest {

// A run with navigation over `geometry` and one scene made by `build`.
struct World {
    hf::Runtime rt;
    hf::NavigationSystem nav;

    World(const hf::NavMeshSourceGeometry& geometry, std::function<void(hf::Scene&)> build) {
        rt.AddSystem(&nav);
        nav.mesh().SetCacheDirectory({});
        EXPECT_TRUE(nav.mesh().Build(geometry, Settings()));
        rt.scenes().Register("T", {std::move(build)});
        rt.scenes().LoadScene("T");
        rt.Frame(0.f);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) rt.Frame(1.f / 60.f);
    }
};

}  // namespace navtest
