/*
 * Ties a collider to the physics world: enabling adds it to the current backend, disabling or
 * destroying removes it through its binding.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace hf {

Collider::~Collider() {
    if (binding_) binding_->backend->Remove(*this, false);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at this object itself and passes over a disabled body.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::OnEnable() {
    if (auto* world = PhysicsWorld::Current()) world->backend().Add(*this);
}

void Collider::OnDisable() {
    if (binding_) binding_->backend->Remove(*this, true);
}

}  // namespace hf
