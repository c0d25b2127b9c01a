#pragma once
// Runs navigation for one application run: owns the nav mesh, moves the agents as a crowd and
// carves the obstacles into the mesh, once per frame after the routines (PostUpdate), in game time.
// The app creates one and adds it with Runtime::AddSystem; components find it through Current().
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"

#include <memory>

namespace hf {

class NavMeshAgent;
class NavMeshObstacle;

class NavigationSystem final : public EngineSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // The most recently made system still alive.
    static NavigationSystem* Current();

    NavMesh& mesh() { return mesh_; }
    const NavMesh& mesh() const { return mesh_; }
    // Crowd slots; the crowd grows when they run out.
    int agentCapacity() const;

    void PostUpdate() override;

    struct Impl;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void Register(NavMeshObstacle& obstacle);
    void Unregister(NavMeshObstacle& obstacle);

    NavMesh mesh_;  // declared first: the crowd inside impl_ refers to it
    std::unique_ptr<Impl> impl_;
    Subscription rebuiltSub_;
    NavigationSystem* previous_ = nullptr;
};

}  // namespace hf
