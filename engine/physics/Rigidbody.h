#pragma once
// A body moved by the simulation (dynamic) or by its Transform (kinematic). Its shape is made of
// the solid Box, Sphere and Capsule colliders on the same object. The settings below are read at
// every fixed step; velocity and forces act on the simulation at once.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace hf {

struct BodyBinding;
struct PhysicsBackend;

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float mass = 1.f;  // kg, > 0
    // Kinematic bodies follow their Transform and push dynamic ones; a body switched back to
    // dynamic keeps the velocity it had.
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;

    glm::vec3 velocity() const;  // m/s
    void SetVelocity(const glm::vec3& v);
    // Force in N, applied through the next fixed step.
    void AddForce(const glm::vec3& force);
    // Impulse in N s, changes the velocity at once.
    void AddImpulse(const glm::vec3& impulse);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct PhysicsBackend;
    BodyBinding* binding_ = nullptr;
};

}  // namespace hf
