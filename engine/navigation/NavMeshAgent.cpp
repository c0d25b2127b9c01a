/*
 * Gives game code its view of one agent in the Detour crowd: requests go to the navigation
 * system's Impl, and state is read from the crowd agent at each call. Without a system, or when
 * AgentOf returns null, the getters answer false, zero or invalid. The path getters check
 * hasDestination_ as well as the crowd's own target state.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavCrowd.h"

#include <limits>

namespace hf {
namespace {
bool Pending(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}
}  // namespace

void NavMeshAgent::OnEnable() {
    auto* system = NavigationSystem::Current();
    if (!system) {
        Log::Warning("NavMeshAgent " + gameObject().name + ": no navigation system is running");
        return;
    }
    system->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (system_) system_->Unregister(*this);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!system_) return false;
    auto& impl = *system_->impl_;
    // An agent outside the crowd is placed first; one already in it takes up a Transform moved by
    // game code, so the path starts where the object stands.
    if (crowdIndex_ < 0) impl.Place(*this);
    else impl.AdoptMove(*this);
    return impl.RequestDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    if (system_ && crowdIndex_ >= 0) system_->impl_->crowd->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    hasDestination_ = false;
    // The Transform moves first because Place reads the position from it. Without a system the
    // object still moves, but the result is false.
    transform().SetPosition(position);
    if (!system_) return false;
    system_->impl_->Remove(*this);
    return system_->impl_->Place(*this);
}

bool NavMeshAgent::isOnNavMesh() const {
    const dtCrowdAgent* ag = system_ ? system_->impl_->AgentOf(*this) : nullptr;
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* ag = system_ ? system_->impl_->AgentOf(*this) : nullptr;
    return ag && hasDestination_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0;
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* ag = system_ ? system_->impl_->AgentOf(*this) : nullptr;
    return ag && hasDestination_ && Pending(*ag);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const dtCrowdAgent* ag = system_ ? system_->impl_->AgentOf(*this) : nullptr;
    if (!ag || !hasDestination_ || ag->targetState == DT_CROWDAGENT_TARGET_FAILED ||
        ag->targetState == DT_CROWDAGENT_TARGET_NONE || ag->corridor.getPathCount() == 0)
        return NavMeshPathStatus::PathInvalid;
    // The corridor is the chain of polygons to walk; one that ends on another polygon than the
    // requested one stops short of the goal. Pending requests aren't ruled out here.
    return ag->corridor.getLastPoly() == ag->targetRef ? NavMeshPathStatus::PathComplete
                                                         : NavMeshPathStatus::PathPartial;
}

float NavMeshAgent::remainingDistance() const {
    dtCrowdAgent* ag = system_ ? system_->impl_->AgentOf(*this) : nullptr;
    if (!ag || !hasDestination_) return 0.f;
    // Infinity keeps an arrival test such as remainingDistance() < 0.5 from passing before the
    // path is known.
    if (Pending(*ag)) return std::numeric_limits<float>::infinity();
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0.f;
    NavMesh::Impl* nav = system_->impl_->nav();
    constexpr int kMaxCorners = 32;
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int n = ag->corridor.findCorners(verts, flags, polys, kMaxCorners, nav->query, &nav->filter);
    glm::vec3 from{ag->npos[0], ag->npos[1], ag->npos[2]};
    float d = 0.f;
    // Legs of 3 m and 4 m give 7; if the last corner isn't the path's end and the target lies 5 m
    // past it, the result is 12.
    for (int i = 0; i < n; ++i) {
        const glm::vec3 c{verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]};
        d += glm::distance(from, c);
        from = c;
    }
    // Past the corners it could see, the rest counts as a straight line.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) {
        const float* t = ag->corridor.getTarget();
        d += glm::distance(from, glm::vec3(t[0], t[1], t[2]));
    }
    return d;
}

glm::vec3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ag = system_ ? system_->impl_->AgentOf(*this) : nullptr;
    return ag ? glm::vec3(ag->vel[0], ag->vel[1], ag->vel[2]) : glm::vec3(0.f);
}

}  // namespace hf
