/*
 * Wraps the Bullet backend and tracks the current world in a global: each new world becomes
 * current and remembers the one before it, so nested worlds behave like a stack.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsBackend.h"

namespace hf {
namespace {
PhysicsWorld* g_world = nullptr;
}

PhysicsWorld::PhysicsWorld() : backend_(std::make_unique<PhysicsBackend>()), previous_(g_world) { g_world = this; }

PhysicsWorld::~PhysicsWorld() {
    if (auto* runtime = Runtime::Current()) runtime->RemoveSystem(this);
    // Destroy worlds newest first, since previous_ is a plain pointer to the older one.
    if (g_world == this) g_world = previous_;
}

PhysicsWorld* PhysicsWorld::Current() { return g_world; }

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(backend_->world.getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& g) { backend_->world.setGravity(ToBt(g)); }

void PhysicsWorld::FixedStep() { backend_->Step(Time::Current().fixedDeltaTime); }

void PhysicsWorld::SyncTransforms() { backend_->Sync(); }

}  // namespace hf
