#pragma once
// The physics scene of one Runtime. Create it before loading scenes and register it with
// Runtime::AddSystem; colliders and bodies join the world that is current when they are enabled.
//
// Each fixed step: Transforms of kinematic bodies and colliders are copied in, the simulation
// advances the clock's fixedDeltaTime, dynamic bodies' poses are written back to their Transforms, and
// trigger contacts are dispatched. A trigger pair is one where at least one collider is a trigger
// and at least one of the two moves (has a body, is a controller, or has been moved); two that
// never move report nothing. Colliders of one hierarchy, or of one body, never pair. Contacts are
// the shapes' own, not their bounding boxes. Each pair gets OnTriggerEnter on its first step in
// contact, OnTriggerStay on every later one, and OnTriggerExit on the first step apart, or at once
// when either collider is disabled, deactivated or destroyed. The calls go to both colliders'
// objects, and to the object of each one's attached Rigidbody when that is another object.
#include "engine/core/Runtime.h"

#include <glm/glm.hpp>

#include <memory>

namespace hf {

struct PhysicsBackend;

class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current();

    glm::vec3 gravity() const;  // m/s^2, (0, -9.81, 0) unless set
    void SetGravity(const glm::vec3& g);

    void FixedStep() override;
    // Copies Transform changes made since the last step in now, so queries see them.
    void SyncTransforms();

    PhysicsBackend& backend() { return *backend_; }

private:
    std::unique_ptr<PhysicsBackend> backend_;
    PhysicsWorld* previous_ = nullptr;
};

}  // namespace hf
