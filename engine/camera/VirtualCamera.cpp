/*
 * Enabled cameras are kept in a list from which Live() picks by priority and then by a running
 * order number. UpdateState() works out the position first, from the follow target and any
 * obstacles, then the rotation, because framing depends on where the camera ends up. Both are
 * damped from the last update unless the camera was just enabled.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {

std::uint64_t& OrderCounter() {
    static std::uint64_t counter = 0;
    return counter;
}

// Share of a gap closed in dt seconds by a damping time of `seconds`.
float Approach(float seconds, float dt) { return seconds <= 0.f ? 1.f : 1.f - std::exp(-dt / seconds); }

// Keeps only the turn about the vertical axis, so a target that pitches or rolls does not swing
// the offset up or down.
glm::quat Heading(const glm::quat& rotation) {
    const glm::vec3 f = rotation * glm::vec3(0.f, 0.f, 1.f);
    return glm::angleAxis(std::atan2(f.x, f.z), glm::vec3(0.f, 1.f, 0.f));
}

bool InHierarchy(const Transform& t, const GameObject& root) {
    for (const Transform* p = &t; p; p = p->parent())
        if (&p->gameObject() == &root) return true;
    return false;
}

}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Enabled() { return EnabledOfRun<VirtualCamera>(); }

void VirtualCamera::OnEnable() {
    Enlist(*this);
    order_ = ++OrderCounter();
    // Makes the next update jump, rather than glide in from where the camera was when last
    // enabled.
    valid_ = false;
}

void VirtualCamera::OnDisable() { Delist(*this); }

void VirtualCamera::Prioritize() { order_ = ++OrderCounter(); }

// Null when no camera is enabled. Order numbers are not handed out twice, so equal priorities
// still give one winner.
VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (auto* c : Enabled())
        if (!best || c->priority > best->priority || (c->priority == best->priority && c->order_ > best->order_)) best = c;
    return best;
}

glm::vec3 VirtualCamera::FollowPosition(const Transform& target) const {
    if (followMode == FollowMode::ThirdPerson) {
        const glm::quat r = target.rotation();
        // Forward is +z. With an unturned target at the origin and the default values this gives
        // (0.5, 0.4, -3).
        return target.position() + r * shoulderOffset - r * glm::vec3(0.f, 0.f, cameraDistance);
    }
    const glm::vec3 offset = offsetInTargetYaw ? Heading(target.rotation()) * followOffset : followOffset;
    return target.position() + offset;
}

glm::vec3 VirtualCamera::AvoidObstacles(const Transform& target, const glm::vec3& wanted) const {
    const glm::vec3 pivot = target.position() + target.rotation() * shoulderOffset;
    const glm::vec3 toCamera = wanted - pivot;
    const float distance = glm::length(toCamera);
    if (distance < 1e-4f) return wanted;
    const glm::vec3 dir = toCamera / distance;
    // The ray goes one radius beyond the camera, to find walls it would nearly touch. With a
    // distance of 3 and a radius of 0.2, a hit at 3.1 puts the camera at 2.9.
    Physics::RaycastAll(pivot, dir, distance + cameraRadius, obstacleHits_, obstacleLayers, QueryTriggerInteraction::Ignore);
    for (const RaycastHit& hit : obstacleHits_) {
        if (InHierarchy(hit.collider->transform(), target.gameObject())) continue;
        // The first hit outside the target's hierarchy decides, so the order of the hits matters.
        // One closer than the radius puts the camera on the pivot, not behind it.
        return pivot + dir * std::max(hit.distance - cameraRadius, 0.f);
    }
    return wanted;
}

glm::quat VirtualCamera::Framing(const glm::vec3& from, const glm::vec3& target) const {
    const glm::vec3 to = target - from;
    const float length = glm::length(to);
    // Too close for a direction, so the last rotation is kept.
    if (length < 1e-4f) return state_.rotation;
    const glm::vec3 d = to / length;
    // The target's direction in camera space when it sits at screenPosition.
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec3 v{(screenPosition.x * 2.f - 1.f) * tanHalf * Screen::aspect(), (1.f - screenPosition.y * 2.f) * tanHalf, 1.f};
    // No roll: find the pitch that gives v the target's height, then the heading that lines it up.
    const float r = std::sqrt(v.y * v.y + 1.f);
    // A centred target gives v = (0, 0, 1), and the pitch becomes acos(d.y) - 90 degrees: d.y =
    // 0.5 gives -30, which looks up. The clamp takes the nearest pitch when no exact one exists.
    const float pitch = std::acos(std::clamp(glm::length(v) * d.y / r, -1.f, 1.f)) - std::atan2(1.f, v.y);
    const float z = v.y * std::sin(pitch) + std::cos(pitch);
    const float yaw = std::atan2(d.x, d.z) - std::atan2(v.x, z);
    return glm::angleAxis(yaw, glm::vec3(0.f, 1.f, 0.f)) * glm::angleAxis(pitch, glm::vec3(1.f, 0.f, 0.f));
}

void VirtualCamera::UpdateState(float dt) {
    const bool snap = !valid_;
    valid_ = true;
    state_.fieldOfView = fieldOfView;
    const Transform* target = follow ? &follow->transform() : nullptr;
    if (target) {
        const glm::vec3 wanted = FollowPosition(*target);
        // The exponential share makes damping independent of frame rate: with 0.5 s of damping,
        // one step of 0.5 s or two of 0.25 s both close 63% of the gap to a resting target.
        followed_ = snap ? wanted : glm::mix(followed_, wanted, Approach(followDamping, dt));
        // Only the state is pulled in, not followed_, so the camera is back at its full distance
        // as soon as the obstacle is gone.
        state_.position = followMode == FollowMode::ThirdPerson && avoidObstacles ? AvoidObstacles(*target, followed_) : followed_;
    } else {
        state_.position = transform().position();
    }

    glm::quat wanted = transform().rotation();
    if (lookAt) wanted = Framing(state_.position, lookAt->transform().position());
    else if (target && followMode == FollowMode::ThirdPerson) wanted = target->rotation();
    state_.rotation = snap ? wanted : glm::slerp(state_.rotation, wanted, Approach(lookAtDamping, dt));

    transform().SetPosition(state_.position);
    transform().SetRotation(state_.rotation);
}

}  // namespace hf
