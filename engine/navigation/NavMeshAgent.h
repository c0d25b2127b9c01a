#pragma once
// Walks its object over the nav mesh toward a destination, steering around other agents. The
// navigation system moves the Transform after the routines each frame and turns it about +Y toward
// the direction of travel. Moving the Transform from game code puts the agent there (the path is
// kept). Disabling the component takes the agent out of the crowd and drops its path.
#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace hf {

class NavigationSystem;

class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;            // m/s, top speed
    float acceleration = 8.f;      // m/s², also the braking rate
    float angularSpeed = 120.f;    // degrees/s, turning toward the velocity
    float stoppingDistance = 0.f;  // m, brakes once this close to the end of its path
    float radius = 0.5f;           // m, for avoiding other agents
    float height = 2.f;            // m
    bool isStopped = false;        // brakes and stands, keeping its path

    // Asks for a path to the mesh point nearest `target`; the path arrives with the next
    // navigation update (pathPending until then). False when the agent or the target is off the mesh.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const { return destination_; }
    void ResetPath();
    // Puts the agent at `position` (snapped onto the mesh when close), dropping its path.
    // False when the position is off the mesh.
    bool Warp(const glm::vec3& position);

    bool isOnNavMesh() const;
    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    // m along the path; 0 without a path, infinite while a path is pending.
    float remainingDistance() const;
    glm::vec3 velocity() const;

private:
    friend class NavigationSystem;
    void OnEnable() override;
    void OnDisable() override;

    NavigationSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    glm::vec3 destination_{0.f};
    bool hasDestination_ = false;
    glm::vec3 placedAt_{0.f};        // where navigation last put the Transform
    std::uint32_t partialEnd_ = 0;  // last polygon of a partial path already looked past
};

}  // namespace hf
