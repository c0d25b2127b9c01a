#pragma once
// A shape on a GameObject that follows its Transform (position, rotation, lossy scale). Solid
// colliders block bodies, controllers and rays; triggers only report who is inside them.
//
// A collider on the same object as an enabled Rigidbody is part of that body's shape. Colliders
// anywhere else are objects of their own: static until their Transform moves them after their
// first fixed step, then kinematic for good. Colliders on children of a Rigidbody follow their
// Transform too and never collide with their own body; attachedRigidbody() still names the body.
//
// An enabled collider is built at the next query or fixed step, with its fields as they are then;
// later changes to its fields or scale take effect at the next fixed step.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace hf {

class Rigidbody;
struct ColliderBinding;
struct PhysicsBackend;

// A collider's geometry in its object's local frame, before scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};                               // box, full size
    float radius = 0.5f;                               // sphere, capsule
    float height = 2.f;                                // capsule, end to end
    int direction = 1;                                 // capsule axis: 0 = X, 1 = Y, 2 = Z
    bool upright = false;                              // keeps world up whatever the object's rotation
    const std::vector<glm::vec3>* vertices = nullptr;  // mesh
    const std::vector<std::uint32_t>* indices = nullptr;
    std::uint32_t meshVersion = 0;
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    // Read at every fixed step; switching at run time raises enter/exit as contacts change.
    bool isTrigger = false;

    // The enabled Rigidbody on this object or the nearest parent that has one.
    Rigidbody* attachedRigidbody() const;
    bool CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

    virtual ColliderShape Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    ColliderBinding* binding() const { return binding_; }

private:
    friend struct PhysicsBackend;
    ColliderBinding* binding_ = nullptr;
};

}  // namespace hf
