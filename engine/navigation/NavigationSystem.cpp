/*
 * Runs the navigation frame: obstacle holes are cut into or taken out of the mesh first, then the
 * agents are stepped over the result and their Transforms written back. Components join and leave
 * through Register and Unregister, and the mutable state sits in Impl, where a crowdIndex_ of -1
 * means an agent is not in the crowd and a ref_ of 0 means an obstacle has no hole. A rebuilt mesh
 * invalidates both kinds of handle, so the onRebuilt handler resets them and sets up a new crowd.
 * Agents that could not be placed are tried again each frame.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"

#include <DetourCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace hf {
namespace {

NavigationSystem* g_current = nullptr;

constexpr float kMovedEpsilon = 1e-4f;       // m, Transform drift that counts as a move by the game
constexpr float kTurnMinSpeed = 0.05f;       // m/s, slower agents keep their heading
constexpr int kMaxTileRebuildsPerFrame = 32;  // four obstacles' worth: each touches up to 8 tiles
constexpr int kMaxCorridorPolys = 256;        // what dtCrowd gives each corridor

// Maps an angle to [-180, 180), so a difference of headings becomes the shorter turn: 270 gives
// fmod(450, 360) - 180 = -90. fmod keeps the sign of its input, hence the correction for negative
// results.
float WrapDegrees(float d) {
    d = std::fmod(d + 180.f, 360.f);
    if (d < 0.f) d += 360.f;
    return d - 180.f;
}

// Zero faces +Z and positive angles turn toward +X, the same atan2(x, z) order StepAgents uses for
// the velocity, so the two can be subtracted.
float YawRadians(const Transform& t) {
    const glm::vec3 f = t.forward();
    return std::atan2(f.x, f.z);
}

dtCrowdAgentParams ParamsOf(const NavMeshAgent& a, bool braking) {
    dtCrowdAgentParams p{};
    p.radius = a.radius;
    p.height = a.height;
    p.maxAcceleration = a.acceleration;
    // Braking through a zero top speed keeps the corridor, so the agent can go on later.
    p.maxSpeed = braking ? 0.f : a.speed;
    // Both ranges grow with the agent: a radius of 0.5 m gives 6 m here and 15 m for path
    // optimization.
    p.collisionQueryRange = a.radius * 12.f;
    p.pathOptimizationRange = a.radius * 30.f;
    p.separationWeight = 2.f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

// Close enough to the end of the path that braking now stops the agent at its stopping distance.
bool ShouldBrake(const NavMeshAgent& a, const dtCrowdAgent& ag) {
    if (a.stoppingDistance <= 0.f || ag.targetState != DT_CROWDAGENT_TARGET_VALID || ag.ncorners == 0) return false;
    const int last = ag.ncorners - 1;
    // The crowd keeps just the next few corners. Unless the last of them is the path's end, the
    // remaining distance is unknown and surely not short enough to matter.
    if (!(ag.cornerFlags[last] & DT_STRAIGHTPATH_END)) return false;
    const float dx = ag.cornerVerts[last * 3] - ag.npos[0];
    const float dz = ag.cornerVerts[last * 3 + 2] - ag.npos[2];
    const float speed2 = ag.vel[0] * ag.vel[0] + ag.vel[2] * ag.vel[2];
    // Stopping distance plus the braking distance v²/2a. At 3.5 m/s and 8 m/s² that is 12.25 / 16
    // = 0.77 m, so a stopping distance of 1 m starts the braking 1.77 m out.
    const float reach = a.stoppingDistance + (a.acceleration > 0.f ? speed2 / (2.f * a.acceleration) : 0.f);
    return dx * dx + dz * dz <= reach * reach;
}

}  // namespace

NavMeshObstacle::Carved NavigationSystem::Impl::ShapeOf(const NavMeshObstacle& o, const NavMeshSettings& s) {
    const Transform& t = o.transform();
    // A mirrored object has negative scale, which would turn the half extents negative.
    const glm::vec3 scale = glm::abs(t.lossyScale());
    NavMeshObstacle::Carved c;
    c.center = t.TransformPoint(o.center);
    c.yaw = YawRadians(t);
    if (o.shape == NavMeshObstacleShape::Box) {
        c.half = 0.5f * o.size * scale;
    } else {
        const float r = o.radius * std::max(scale.x, scale.z);
        c.half = {r, 0.5f * o.height * scale.y, r};
    }
    // Agents keep their radius from the hole's edge, and the ground under the shape goes too.
    c.half.x += s.agentRadius;
    c.half.z += s.agentRadius;
    // Half a climb more height and a centre half a climb lower keep the top where it was and push
    // the bottom down by a full climb: with 0.4 m, the top moves +0.2 - 0.2 and the bottom -0.2 -
    // 0.2.
    c.half.y += 0.5f * s.agentMaxClimb;
    c.center.y -= 0.5f * s.agentMaxClimb;
    return c;
}

// SyncObstacles passes the shape last cut, not last frame's, so slow drift adds up until it
// crosses the threshold.
bool NavigationSystem::Impl::Moved(const NavMeshObstacle::Carved& a, const NavMeshObstacle::Carved& b, float threshold) {
    if (glm::distance(a.center, b.center) > threshold) return true;
    const glm::vec3 dh = glm::abs(a.half - b.half);
    if (std::max({dh.x, dh.y, dh.z}) > threshold) return true;
    // How far a corner travels when the shape turns.
    const float turn = std::abs(glm::radians(WrapDegrees(glm::degrees(a.yaw - b.yaw))));
    // Arc length at the corner. Half extents of 1 m by 1 m give 1.41 m, so a threshold of 0.1 m is
    // passed at about 0.07 rad, or 4 degrees.
    return turn * glm::length(glm::vec2(b.half.x, b.half.z)) > threshold;
}

dtCrowdAgent* NavigationSystem::Impl::AgentOf(const NavMeshAgent& a) const {
    if (!crowd || a.crowdIndex_ < 0) return nullptr;
    return crowd->getEditableAgent(a.crowdIndex_);
}

void NavigationSystem::Impl::Recreate() {
    dtFreeCrowd(crowd);
    crowd = nullptr;
    // Indices into the freed crowd must not survive, even when there is no mesh and the function
    // returns early.
    for (auto* a : agents) a->crowdIndex_ = -1;
    NavMesh::Impl* n = nav();
    if (!n) return;
    while (capacity < static_cast<int>(agents.size())) capacity *= 2;
    crowd = dtAllocCrowd();
    const float maxRadius = std::max(1.f, 2.f * mesh.settings().agentRadius);
    if (!crowd || !crowd->init(capacity, maxRadius, n->nav)) {
        Log::Error("NavigationSystem: cannot set up the crowd");
        dtFreeCrowd(crowd);
        crowd = nullptr;
        return;
    }
    // Filter 0 and avoidance set 0 are the ones ParamsOf selects for each agent. The flag is the
    // one FlagWalkablePolys is there to set.
    crowd->getEditableFilter(0)->setIncludeFlags(kWalkableFlag);
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoid);
    for (auto* a : agents) Place(*a);
}

// On failure the agent keeps crowdIndex_ at -1 and its destination, so StepAgents can place it
// later and resume the walk.
bool NavigationSystem::Impl::Place(NavMeshAgent& a) {
    NavMesh::Impl* n = nav();
    if (!crowd || !n) return false;
    glm::vec3 snapped;
    if (!n->Nearest(a.transform().position(), &snapped)) return false;
    const dtCrowdAgentParams params = ParamsOf(a, a.isStopped);
    const int index = crowd->addAgent(&snapped.x, &params);
    if (index < 0) {
        // Out of slots: a crowd twice the size takes everyone, this agent included.
        capacity *= 2;
        // Recreate calls Place for everyone in `agents`, so the caller must have listed this agent
        // already. That nested call has also filled in its fields, which is why nothing below runs
        // here.
        Recreate();
        return a.crowdIndex_ >= 0;
    }
    a.crowdIndex_ = index;
    a.partialEnd_ = 0;
    a.transform().SetPosition(snapped);
    // Must match the Transform just written, or AdoptMove would take the snap for a move by the
    // game.
    a.placedAt_ = snapped;
    if (a.hasDestination_ && !RequestDestination(a, a.destination_)) a.hasDestination_ = false;
    return true;
}

void NavigationSystem::Impl::Remove(NavMeshAgent& a) {
    if (crowd && a.crowdIndex_ >= 0) crowd->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
}

void NavigationSystem::Impl::AdoptMove(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0) return;
    const glm::vec3 p = a.transform().position();
    const glm::vec3 d = p - a.placedAt_;
    if (glm::dot(d, d) <= kMovedEpsilon * kMovedEpsilon) return;
    // Adding the agent anew puts it on the right polygon. Remove leaves hasDestination_ set, so
    // Place asks for the same destination again.
    Remove(a);
    Place(a);
}

bool NavigationSystem::Impl::RequestDestination(NavMeshAgent& a, const glm::vec3& target) {
    NavMesh::Impl* n = nav();
    if (!crowd || !n || a.crowdIndex_ < 0) return false;
    glm::vec3 snapped;
    const dtPolyRef ref = n->Nearest(target, &snapped);
    if (!ref || !crowd->requestMoveTarget(a.crowdIndex_, ref, &snapped.x)) return false;
    // Stored only once the request is accepted, so a refused target leaves the earlier destination
    // in place.
    a.destination_ = snapped;
    a.hasDestination_ = true;
    return true;
}

void NavigationSystem::Impl::ExtendPartialPath(NavMeshAgent& a, dtCrowdAgent& ag) {
    const dtPolyRef last = ag.corridor.getLastPoly();
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID || !last || last == ag.targetRef || last == a.partialEnd_) return;
    // The crowd's replan searches from the end of the old corridor and scores polygons by their
    // portal midpoints, so a partial path can stop a whole polygon short of the best reachable
    // point (at a tile edge, say). A search from the agent itself gets there.
    NavMesh::Impl* n = nav();
    dtPolyRef polys[kMaxCorridorPolys];
    int count = 0;
    const dtStatus status = n->query->findPath(ag.corridor.getFirstPoly(), ag.targetRef, ag.npos, ag.targetPos,
                                               &n->filter, polys, &count, kMaxCorridorPolys);
    // Noted before the result is judged, so a search that gains nothing is not repeated every
    // frame. SyncObstacles clears it when holes change.
    a.partialEnd_ = last;
    if (dtStatusFailed(status) || count == 0 || polys[count - 1] == last) return;
    float end[3];
    if (dtStatusFailed(n->query->closestPointOnPoly(polys[count - 1], ag.targetPos, end, nullptr))) return;
    // The new end is taken only if it is strictly nearer to the target than the present one.
    if (dtVdistSqr(end, ag.targetPos) >= dtVdistSqr(ag.corridor.getTarget(), ag.targetPos)) return;
    ag.corridor.setCorridor(end, polys, count);
    a.partialEnd_ = polys[count - 1];
}

void NavigationSystem::Impl::SyncObstacles() {
    NavMesh::Impl* n = nav();
    if (!n) return;
    dtTileCache& cache = *n->cache;
    // The cache takes a bounded number of requests per update; refused ones wait for the next frame.
    auto refused = [](dtStatus status) { return dtStatusDetail(status, DT_BUFFER_TOO_SMALL); };
    bool changed = false;
    std::erase_if(pendingRemovals, [&](dtObstacleRef ref) {
        if (refused(cache.removeObstacle(ref))) return false;
        changed = true;
        return true;
    });
    for (auto* o : obstacles) {
        const NavMeshObstacle::Carved shape = ShapeOf(*o, mesh.settings());
        if (o->ref_ && (!o->carve || Moved(o->carved_, shape, o->moveThreshold))) {
            // A refused removal keeps ref_, so the old hole stays and the recut is tried next
            // frame. Adding the new shape now would lose track of the old one.
            if (refused(cache.removeObstacle(o->ref_))) continue;
            o->ref_ = 0;
            changed = true;
        }
        if (!o->carve || o->ref_) continue;
        dtObstacleRef ref = 0;
        dtStatus status;
        if (o->shape == NavMeshObstacleShape::Box) {
            status = cache.addBoxObstacle(&shape.center.x, &shape.half.x, shape.yaw, &ref);
        } else {
            // Cylinders are given by base and full height, boxes by middle and half extents. A 2 m
            // cylinder standing at height 0 with a 0.4 m climb has its middle at 0.8 and half
            // height 1.2, so base -0.4 and height 2.4.
            const glm::vec3 base = shape.center - glm::vec3(0.f, shape.half.y, 0.f);
            status = cache.addObstacle(&base.x, shape.half.x, 2.f * shape.half.y, &ref);
        }
        if (dtStatusSucceed(status)) {
            o->ref_ = ref;
            o->carved_ = shape;
            changed = true;
        } else if (dtStatusDetail(status, DT_OUT_OF_MEMORY) && !warnedObstaclesFull) {
            warnedObstaclesFull = true;
            Log::Warning("NavigationSystem: too many carving obstacles; " + o->gameObject().name + " waits for room");
        }
    }
    bool upToDate = false;
    for (int i = 0; i < kMaxTileRebuildsPerFrame && !upToDate; ++i)
        if (dtStatusFailed(cache.update(0.f, n->nav, &upToDate))) break;
    // A changed mesh may let partial paths reach further than before.
    if (changed)
        for (auto* a : agents) a->partialEnd_ = 0;
}

void NavigationSystem::Impl::StepAgents(float dt) {
    if (!crowd) return;
    for (auto* a : agents) {
        if (a->crowdIndex_ < 0) Place(*a);
        else AdoptMove(*a);
    }
    for (auto* a : agents) {
        if (a->crowdIndex_ < 0) continue;
        // Parameters are refreshed before the crowd update, so changes to the public fields act in
        // the same frame. ShouldBrake sees the corners and velocity left by the previous update.
        const dtCrowdAgentParams params = ParamsOf(*a, a->isStopped || ShouldBrake(*a, *AgentOf(*a)));
        crowd->updateAgentParameters(a->crowdIndex_, &params);
    }
    if (dt <= 0.f) return;
    crowd->update(dt, nullptr);
    for (auto* a : agents) {
        dtCrowdAgent* ag = AgentOf(*a);
        if (!ag) continue;
        ExtendPartialPath(*a, *ag);
        Transform& t = a->transform();
        const glm::vec3 p{ag->npos[0], ag->npos[1], ag->npos[2]};
        t.SetPosition(p);
        a->placedAt_ = p;
        const float vx = ag->vel[0], vz = ag->vel[2];
        if (vx * vx + vz * vz < kTurnMinSpeed * kTurnMinSpeed) continue;
        const float current = glm::degrees(YawRadians(t));
        const float step = a->angularSpeed * dt;
        // Limits the turn to this frame's share: 120 degrees/s at 1/60 s allows 2 degrees. From
        // 170 toward -170 the wrapped difference is +20, so the agent turns through 180 rather
        // than all the way back.
        const float turn = std::clamp(WrapDegrees(glm::degrees(std::atan2(vx, vz)) - current), -step, step);
        t.SetRotation(glm::angleAxis(glm::radians(current + turn), glm::vec3(0.f, 1.f, 0.f)));
    }
}

// The newest system becomes current and remembers the one before it, which the destructor puts
// back.
NavigationSystem::NavigationSystem() : impl_(std::make_unique<Impl>(mesh_)), previous_(g_current) {
    g_current = this;
    rebuiltSub_ = mesh_.onRebuilt.Subscribe([this] {
        // Obstacle refs died with the old tile cache.
        for (auto* o : impl_->obstacles) o->ref_ = 0;
        impl_->pendingRemovals.clear();
        impl_->Recreate();
    });
}

NavigationSystem::~NavigationSystem() {
    // Components may outlive the system, so their back pointers and handles are cleared here.
    for (auto* a : impl_->agents) {
        a->system_ = nullptr;
        a->crowdIndex_ = -1;
    }
    for (auto* o : impl_->obstacles) {
        o->system_ = nullptr;
        o->ref_ = 0;
    }
    if (auto* runtime = Runtime::Current()) runtime->RemoveSystem(this);
    if (g_current == this) g_current = previous_;
}

NavigationSystem* NavigationSystem::Current() { return g_current; }

int NavigationSystem::agentCapacity() const { return impl_->capacity; }

void NavigationSystem::PostUpdate() {
    // Obstacles go first so that agents move over this frame's holes.
    impl_->SyncObstacles();
    impl_->StepAgents(Time::Current().deltaTime);
}

void NavigationSystem::Register(NavMeshAgent& a) {
    a.system_ = this;
    a.crowdIndex_ = -1;
    // Listed before Place, which may rebuild the crowd from this list.
    impl_->agents.push_back(&a);
    impl_->Place(a);
}

void NavigationSystem::Unregister(NavMeshAgent& a) {
    impl_->Remove(a);
    std::erase(impl_->agents, &a);
    a.system_ = nullptr;
    a.hasDestination_ = false;
}

void NavigationSystem::Register(NavMeshObstacle& o) {
    o.system_ = this;
    o.ref_ = 0;
    impl_->obstacles.push_back(&o);
}

void NavigationSystem::Unregister(NavMeshObstacle& o) {
    // The component may be gone before the next update, so its ref is queued by value and the hole
    // closes in a later SyncObstacles.
    if (o.ref_) impl_->pendingRemovals.push_back(o.ref_);
    o.ref_ = 0;
    std::erase(impl_->obstacles, &o);
    o.system_ = nullptr;
}

}  // namespace hf
