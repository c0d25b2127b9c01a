#pragma once
// Navigation module only: the crowd and obstacle bookkeeping behind NavigationSystem.
#include "engine/navigation/NavMeshImpl.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationSystem.h"

#include <DetourCrowd.h>

#include <vector>

namespace hf {

inline constexpr int kInitialAgentCapacity = 256;

struct NavigationSystem::Impl {
    explicit Impl(NavMesh& m) : mesh(m) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() { dtFreeCrowd(crowd); }

    NavMesh::Impl* nav() const { return NavMeshAccess::Of(mesh); }
    dtCrowdAgent* AgentOf(const NavMeshAgent& agent) const;

    // A new crowd on the current mesh, with every registered agent placed again.
    void Recreate();
    // Adds the agent where its Transform stands, snapped onto the mesh; false when off it.
    bool Place(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    // Game code moved the Transform since navigation last did: the agent goes there.
    void AdoptMove(NavMeshAgent& agent);
    bool RequestDestination(NavMeshAgent& agent, const glm::vec3& target);
    void ExtendPartialPath(NavMeshAgent& agent, dtCrowdAgent& ag);
    // The obstacle's hole in world space, as the tile cache is asked to cut it.
    static NavMeshObstacle::Carved ShapeOf(const NavMeshObstacle& obstacle, const NavMeshSettings& settings);
    static bool Moved(const NavMeshObstacle::Carved& a, const NavMeshObstacle::Carved& b, float threshold);
    void SyncObstacles();
    void StepAgents(float dt);

    NavMesh& mesh;
    dtCrowd* crowd = nullptr;
    int capacity = kInitialAgentCapacity;
    std::vector<NavMeshAgent*> agents;  // registration order, which is the crowd's order
    std::vector<NavMeshObstacle*> obstacles;
    std::vector<dtObstacleRef> pendingRemovals;
    bool warnedObstaclesFull = false;
};

}  // namespace hf
