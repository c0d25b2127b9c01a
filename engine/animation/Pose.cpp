/*
 * Builds a pose bone by bone and combines two poses, either as a cross-fade covering the bones of
 * both or as a weighted layer that changes only the upper pose's bones.
 */
#include "engine/animation/Pose.h"

#include "engine/core/Transform.h"

namespace hf {

void Pose::Set(Bone b, const glm::vec3& degrees, const glm::vec3& offset) {
    bones[static_cast<int>(b)] = {offset, Transform::FromEuler(degrees)};
    mask |= static_cast<std::uint8_t>(1u << static_cast<int>(b));
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    Pose out;
    out.mask = from.mask | to.mask;
    for (int i = 0; i < kBoneCount; ++i) {
        const BonePose a = from.Has(static_cast<Bone>(i)) ? from.bones[i] : BonePose{};
        const BonePose b = to.Has(static_cast<Bone>(i)) ? to.bones[i] : BonePose{};
        out.bones[i] = {glm::mix(a.offset, b.offset, t), glm::slerp(a.rotation, b.rotation, t)};
    }
    return out;
}

void Overlay(Pose& base, const Pose& over, float weight) {
    for (int i = 0; i < kBoneCount; ++i) {
        if (!over.Has(static_cast<Bone>(i))) continue;
        // A bone the base lacks starts from rest, so a 40 degree turn laid on it at weight 0.25
        // shows as 10 degrees.
        const BonePose a = base.Has(static_cast<Bone>(i)) ? base.bones[i] : BonePose{};
        base.bones[i] = {glm::mix(a.offset, over.bones[i].offset, weight), glm::slerp(a.rotation, over.bones[i].rotation, weight)};
    }
    base.mask |= over.mask;
}

}  // namespace hf
