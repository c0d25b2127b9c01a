#pragma once
#include "engine/physics/Collider.h"

namespace hf {

class BoxCollider final : public Collider {
public:
    glm::vec3 center{0.f};  // m, local
    glm::vec3 size{1.f};    // m, local, full edge lengths

    ColliderShape Shape() const override;
};

}  // namespace hf
