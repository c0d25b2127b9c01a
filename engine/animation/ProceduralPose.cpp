/*
 * Turns the animator's layer playback into local transforms of named parts. Rebind has to run
 * before the first LateUpdate, because it captures the rest transforms that poses are added to.
 * Each LateUpdate then merges the weighted layers into one pose and writes it to the parts. Only
 * after that do the arms and head turn in world space, since writing the pose replaces the turns
 * left from the frame before.
 */
#include "engine/animation/ProceduralPose.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace hf {
namespace {

// Searches depth first, so among descendants sharing a name the first one reached in child order
// wins; the root itself is not tested.
GameObject* FindDescendant(const GameObject& root, std::string_view name) {
    for (const Transform* child : root.transform().children()) {
        if (child->gameObject().name == name) return &child->gameObject();
        if (GameObject* deeper = FindDescendant(child->gameObject(), name)) return deeper;
    }
    return nullptr;
}

// A looping 2.25 gives 0.25, while a clip that plays once stays at 1 however far its time runs on.
float Phase(const AnimationClip& clip, float normalizedTime) {
    if (!clip.loop) return std::clamp(normalizedTime, 0.f, 1.f);
    return normalizedTime - std::floor(normalizedTime);
}

// Turns `part` so its `axis` points at `target`, by `weight` of the way and at most `maxDegrees`.
void TurnToward(Transform& part, const glm::vec3& axis, const glm::vec3& target, float weight, float maxDegrees) {
    // Without weight nothing turns, and composing the part's world pose is the dear step.
    if (weight <= 0.f) return;
    const glm::vec3 to = target - part.position();
    // A target on the pivot gives no direction, and normalizing a zero vector would put NaNs into
    // the rotation.
    if (glm::length(to) < 1e-4f) return;
    const glm::quat world = part.rotation();
    glm::quat delta = glm::rotation(glm::normalize(world * axis), glm::normalize(to));
    const float angle = glm::angle(delta);
    const float limit = glm::radians(maxDegrees);
    // The limit comes before the weight: with a limit of 70 degrees and weight 0.5, a target 120
    // degrees away turns the part 35 degrees, not 60.
    if (angle > limit) delta = glm::angleAxis(limit, glm::axis(delta));
    part.SetRotation(glm::slerp(glm::quat(1.f, 0.f, 0.f, 0.f), delta, weight) * world);
}

}  // namespace

void ProceduralPose::Start() { Rebind(); }

void ProceduralPose::Rebind() {
    for (int i = 0; i < kBoneCount; ++i) {
        GameObject* part = FindDescendant(gameObject(), boneNames[i]);
        bones_[i].Reset(part);
        found_[i] = part != nullptr;
        if (!part) continue;
        // Called while a pose is applied, this would take that pose as the rest, and later poses
        // would add to it.
        restPosition_[i] = part->transform().localPosition;
        restRotation_[i] = part->transform().localRotation;
    }
}

void ProceduralPose::FindLostParts() {
    for (int i = 0; i < kBoneCount; ++i)
        if (found_[i] && !bones_[i]) {
            GameObject* part = FindDescendant(gameObject(), boneNames[i]);
            bones_[i].Reset(part);
            found_[i] = part != nullptr;  // destroyed, not handed out again
        }
}

Transform* ProceduralPose::bone(Bone b) const {
    GameObject* part = bones_[static_cast<int>(b)].Get();
    return part ? &part->transform() : nullptr;
}

Pose ProceduralPose::LayerPose(const Animator& animator, int layer, float& aimShare) const {
    const AnimatorLayerPlayback playback = animator.GetLayerPlayback(layer);
    const PoseShape shape{restPosition_[static_cast<int>(Bone::Body)].y, lyingHeight};
    auto evaluate = [&](const AnimationClip* clip, float time, float share) {
        if (!clip) return Pose{};
        auto it = motions.find(clip->name);
        if (it == motions.end() || !it->second.evaluate) return Pose{};
        // Halfway between an aiming and a non-aiming clip the share is 0.5, so the arms leave the
        // target gradually during a cross-fade.
        if (it->second.aims) aimShare += share;
        return it->second.evaluate(std::clamp(Phase(*clip, time), 0.f, 1.f), shape);
    };
    aimShare = 0.f;
    Pose current = evaluate(playback.clip, playback.normalizedTime, playback.blend);
    if (!playback.previousClip) return current;
    Pose previous = evaluate(playback.previousClip, playback.previousNormalizedTime, 1.f - playback.blend);
    return Blend(previous, current, playback.blend);
}

void ProceduralPose::Apply(const Pose& pose) {
    const int body = static_cast<int>(Bone::Body);
    Transform* bodyPart = bone(Bone::Body);
    // The body's move, as a rigid motion of its parent's space, for the parts beside it.
    const glm::quat carryRotation =
        restRotation_[body] * pose.bones[body].rotation * glm::inverse(restRotation_[body]);
    // Chosen so the body's rest position lands on its posed one. With no rotation and an offset of
    // -0.5 in y, the shift is -0.5, and a sibling head resting at 1.6 goes to 1.1.
    const glm::vec3 carryShift = restPosition_[body] + pose.bones[body].offset - carryRotation * restPosition_[body];
    for (int i = 0; i < kBoneCount; ++i) {
        Transform* part = bone(static_cast<Bone>(i));
        if (!part) continue;
        glm::vec3 position = restPosition_[i] + pose.bones[i].offset;
        glm::quat rotation = restRotation_[i] * pose.bones[i].rotation;
        // Parts below the body already move with it through the hierarchy; carrying them here as
        // well would apply the move twice.
        if (i != body && bodyPart && part->parent() == bodyPart->parent()) {
            position = carryRotation * position + carryShift;
            rotation = carryRotation * rotation;
        }
        part->localPosition = position;
        part->localRotation = rotation;
    }
}

void ProceduralPose::LateUpdate() {
    const auto* animator = gameObject().GetComponent<Animator>();
    if (!animator) return;
    FindLostParts();
    Pose pose;
    float aim = 0.f;
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
        const float weight = animator->GetLayerWeight(layer);
        if (weight <= 0.f) continue;
        float aimShare = 0.f;
        const Pose layerPose = LayerPose(*animator, layer, aimShare);
        Overlay(pose, layerPose, weight);
        // A layer that leaves the arms alone (an idle action layer) leaves their aim too.
        if (layerPose.Has(Bone::LeftArm) || layerPose.Has(Bone::RightArm)) aim = aim * (1.f - weight) + aimShare * weight;
    }
    Apply(pose);

    const glm::vec3 down(0.f, -1.f, 0.f);
    const glm::vec3 lookAt = animator->lookAtPosition();
    const float lookWeight = animator->lookAtWeight();
    for (Bone arm : {Bone::LeftArm, Bone::RightArm})
        if (Transform* part = bone(arm)) TurnToward(*part, down, lookAt, aim * lookWeight, 180.f);
    const std::pair<AvatarIKGoal, Bone> hands[] = {{AvatarIKGoal::LeftHand, Bone::LeftArm}, {AvatarIKGoal::RightHand, Bone::RightArm}};
    // Hands come after the look-at turn, so an IK weight of 1 overrides the aim and a smaller one
    // starts from the aimed arm.
    for (auto [goal, arm] : hands)
        if (Transform* part = bone(arm))
            TurnToward(*part, down, animator->GetIKPosition(goal), animator->GetIKPositionWeight(goal), 180.f);
    if (Transform* head = bone(Bone::Head)) TurnToward(*head, {0.f, 0.f, 1.f}, lookAt, lookWeight, maxHeadTurn);
}

}  // namespace hf

