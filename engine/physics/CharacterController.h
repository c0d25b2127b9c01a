#pragma once
// An upright capsule moved only by Move: it slides along walls, steps up ledges lower than
// stepOffset, walks slopes up to slopeLimit and cannot climb steeper ones, which it slides down.
// It rests skinWidth clear of the ground and walls, as the usual engines' controllers do (offset
// the model, or keep the skin small). It needs no Rigidbody and is a solid collider to everything
// else (triggers see it, rays hit it, bodies bounce off it). It ignores colliders on its own object
// and its children.
#include "engine/physics/Collider.h"

namespace hf {

struct CollisionFlags {
    enum : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
};

class CharacterController final : public Collider {
public:
    glm::vec3 center{0.f};    // m, local
    float radius = 0.5f;      // m
    float height = 2.f;       // m, end to end
    float stepOffset = 0.3f;  // m, highest ledge walked onto; also how far it follows the ground down
    float slopeLimit = 45.f;  // degrees, steepest walkable ground
    float skinWidth = 0.08f;  // m of clearance kept from everything

    // Moves by `motion` (m) at once and returns the CollisionFlags touched on the way. Below is
    // walkable ground only: a too-steep slope counts as Sides. Without a physics world (or while
    // disabled) it moves freely.
    unsigned Move(const glm::vec3& motion);

    bool isGrounded() const { return (flags_ & CollisionFlags::Below) != 0; }
    unsigned collisionFlags() const { return flags_; }
    // m/s: the last Move's actual displacement over that frame's deltaTime.
    glm::vec3 velocity() const { return velocity_; }

    ColliderShape Shape() const override;

private:
    unsigned flags_ = CollisionFlags::None;
    glm::vec3 velocity_{0.f};
};

}  // namespace hf
