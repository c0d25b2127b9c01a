/*
 * Passes the component's lifecycle and motion calls on to the Bullet body in its binding. Without
 * a binding, velocity reads as zero and the setters drop their argument instead of storing it for
 * later.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/PhysicsWorld.h"

namespace hf {

Rigidbody::~Rigidbody() {
    if (binding_) binding_->backend->Remove(*this);
}

void Rigidbody::OnEnable() {
    if (auto* world = PhysicsWorld::Current()) world->backend().Add(*this);
}

void Rigidbody::OnDisable() {
    // Goes through the binding's own backend, as another world may be current by now.
    if (binding_) binding_->backend->Remove(*this);
}

glm::vec3 Rigidbody::velocity() const { return binding_ ? ToGlm(binding_->body->getLinearVelocity()) : glm::vec3(0.f); }

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (binding_) binding_->body->setLinearVelocity(ToBt(v));
}

void Rigidbody::AddForce(const glm::vec3& force) {
    if (binding_) binding_->body->applyCentralForce(ToBt(force));
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
    if (binding_) binding_->body->applyCentralImpulse(ToBt(impulse));
}

}  // namespace hf
