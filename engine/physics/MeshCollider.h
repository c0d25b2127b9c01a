#pragma once
// Static triangle mesh, for level geometry. It is never part of a body's shape: on an object with
// a Rigidbody it still follows the Transform as a collider of its own.
#include "engine/physics/Collider.h"

namespace hf {

class MeshCollider final : public Collider {
public:
    // Three indices per triangle, each below vertices.size(); positions in metres, local.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);

    ColliderShape Shape() const override;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint32_t version_ = 0;
};

}  // namespace hf
