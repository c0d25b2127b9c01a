#pragma once
#include "engine/physics/Collider.h"

namespace hf {

class CapsuleCollider final : public Collider {
public:
    glm::vec3 center{0.f};  // m, local
    float radius = 0.5f;    // m
    float height = 2.f;     // m, end to end; below 2 * radius the capsule is a sphere
    int direction = 1;      // axis: 0 = X, 1 = Y, 2 = Z

    ColliderShape Shape() const override;
};

}  // namespace hf
