#pragma once
#include "engine/physics/Collider.h"

namespace hf {

// Under non-uniform scale the sphere takes the largest axis.
class SphereCollider final : public Collider {
public:
    glm::vec3 center{0.f};  // m, local
    float radius = 0.5f;    // m

    ColliderShape Shape() const override;
};

}  // namespace hf
