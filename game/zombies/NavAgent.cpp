/*
 * Drives a navigation agent and runs timed moves and turns as routines. A new move or turn
 * replaces the one held in timed_, and IsBusy stays true until Stop ends it. Stop does nothing
 * while the agent is off.
 */
#include "game/zombies/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

namespace {
// Yaw is measured from +z towards +x: (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
glm::quat LookRotation(const glm::vec3& horizontal) {
    return glm::angleAxis(std::atan2(horizontal.x, horizontal.z), glm::vec3(0.f, 1.f, 0.f));
}
}  // namespace

void NavAgent::Awake() { agent = gameObject().GetComponent<hf::NavMeshAgent>(); }

void NavAgent::OnEnable() {
    IsBusy = false;
    timed_ = 0;
    if (auto* a = agent) a->SetEnabled(true);
}

bool NavAgent::AgentOn() const {
    const auto* a = agent;
    return a && a->enabled();
}

float NavAgent::Speed() const {
    const auto* a = agent;
    return a ? a->speed : 0.f;
}

void NavAgent::SetSpeed(float speed) {
    if (auto* a = agent) a->speed = speed;
}

void NavAgent::Enable(bool state) {
    auto* a = agent;
    if (!a) return;
    // Has to precede the switch, since Stop ignores an agent that is off.
    if (a->enabled()) Stop();
    a->SetEnabled(state);
}

void NavAgent::Stop() {
    if (!AgentOn()) return;
    // This can be the calling routine itself, as MoveTo and Turn both finish through Stop.
    if (timed_) StopRoutine(timed_);
    timed_ = 0;
    if (agent->isOnNavMesh()) agent->ResetPath();
    IsBusy = false;
}

bool NavAgent::CanMoveTo(const glm::vec3& position, float pathLenghtMaxRatio) {
    auto* a = agent;
    auto* mesh = hf::NavMesh::Current();
    if (!a || !mesh || !a->isOnNavMesh()) return false;
    const glm::vec3 from = transform().position();
    if (!mesh->CalculatePath(from, {position.x, from.y, position.z}, path_)) return false;
    // A path that gets only part of the way counts as unreachable.
    if (path_.status != hf::NavMeshPathStatus::PathComplete) return false;
    if (pathLenghtMaxRatio <= 0.f) return true;
    const float straight = glm::distance(path_.corners.front(), path_.corners.back());
    // With a ratio of 1.5 and corners 10 m apart in a straight line, a 15 m path passes and a 16 m
    // one fails.
    return path_.Length() <= pathLenghtMaxRatio * straight;
}

void NavAgent::MoveToPositionAsync(const glm::vec3& position) {
    if (timed_) StopRoutine(timed_);
    timed_ = StartRoutine(MoveTo(position));
}

hf::Routine NavAgent::MoveTo(glm::vec3 position) {
    IsBusy = true;
    if (AgentOn() && agent->isOnNavMesh()) agent->SetDestination({position.x, transform().position().y, position.z});
    // The status and distance below are read only once the path is no longer pending.
    co_await hf::WaitWhile([this] { return AgentOn() && agent->pathPending(); });
    // The wait also ends when the path stops being complete or the agent is switched off, so the
    // end of a move does not prove arrival.
    co_await hf::WaitWhile([this] {
        return AgentOn() && agent->pathStatus() == hf::NavMeshPathStatus::PathComplete &&
               agent->remainingDistance() > agent->stoppingDistance;
    });
    Stop();
}

void NavAgent::TurnToDirectionAsync(const glm::vec3& direction) {
    const glm::vec3 flat{direction.x, 0.f, direction.z};
    // A direction with almost no horizontal part has no heading, so the call leaves any running
    // action alone.
    if (glm::dot(flat, flat) < 1e-10f) return;
    const glm::vec3 f = transform().forward();
    // Angle from the cross and dot products: facing +z with a target along +x gives 90 degrees,
    // which takes 0.75 s at 120 degrees per second.
    const float degrees = std::abs(glm::degrees(std::atan2(f.z * flat.x - f.x * flat.z, f.x * flat.x + f.z * flat.z)));
    const float speed = agent ? agent->angularSpeed : 0.f;
    if (timed_) StopRoutine(timed_);
    timed_ = StartRoutine(Turn(LookRotation(flat), speed > 0.f ? degrees / speed : 0.f));
}

hf::Routine NavAgent::Turn(glm::quat to, float duration) {
    IsBusy = true;
    const glm::quat from = transform().rotation();
    if (glm::dot(from, to) < 0.f) to = -to;  // the short way round
    float counter = 0.f;
    for (;;) {
        co_await hf::NextFrame();
        counter += hf::Time::Current().deltaTime;
        // Leaving here first means a zero duration is never divided by; such a turn snaps on the
        // next frame.
        if (counter >= duration) break;
        const float t = std::clamp(counter / duration, 0.f, 1.f);
        // The cubic eases both ends: a quarter of the time covers about 0.16 of the blend.
        transform().SetRotation(glm::normalize(glm::lerp(from, to, t * t * (3.f - 2.f * t))));
    }
    transform().SetRotation(to);
    Stop();
}
