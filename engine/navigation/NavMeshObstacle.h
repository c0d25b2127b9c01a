#pragma once
// A movable solid (a crate, a closed gate) that cuts a hole in the nav mesh while it carves.
// The hole is grown by the agent radius and reaches a step below the shape. It is recut when the
// object has moved or turned by more than moveThreshold; agents then replan around it. Only the
// yaw of the Transform counts, a shape should stay within a tile or so across, and up to 1024
// obstacles carve at once.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace hf {

class NavigationSystem;

enum class NavMeshObstacleShape { Box, Cylinder };

class NavMeshObstacle final : public Component {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    glm::vec3 center{0.f};      // m, local offset of the shape's middle
    glm::vec3 size{1.f};        // m, box edges along the local axes, scaled by the Transform
    float radius = 0.5f;        // m, cylinder
    float height = 2.f;         // m, cylinder
    bool carve = true;          // off: the obstacle leaves the mesh alone
    float moveThreshold = 0.1f; // m

private:
    friend class NavigationSystem;
    void OnEnable() override;
    void OnDisable() override;

    struct Carved {
        glm::vec3 center{0.f};  // world middle of the hole
        glm::vec3 half{0.f};    // box half extents, or radius, half height, radius
        float yaw = 0.f;        // radians
    };
    NavigationSystem* system_ = nullptr;
    std::uint32_t ref_ = 0;  // tile cache obstacle, 0 while not carved
    Carved carved_;
};

}  // namespace hf
