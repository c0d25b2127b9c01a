#pragma once
// Poses of a primitive character, as offsets from its rest pose. A rig is seven named parts:
// Body (the pivot at the hips, local y its hip height) and, under it or beside it, Head, the two
// arms (pivots at the shoulders, hanging down their -Y) and legs (pivots at the hips), and the
// WeaponHand, usually under the right arm. Which motions there are is the game's to say.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>

namespace hf {

enum class Bone { Body, Head, LeftArm, RightArm, LeftLeg, RightLeg, WeaponHand };
inline constexpr int kBoneCount = 7;

struct BonePose {
    glm::vec3 offset{0.f};                   // m, added to the rest position (parent space)
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};  // after the rest rotation
};

// Bones outside `mask` are left to whatever lies beneath.
struct Pose {
    std::array<BonePose, kBoneCount> bones{};
    std::uint8_t mask = 0;

    bool Has(Bone b) const { return (mask >> static_cast<int>(b)) & 1u; }
    // Euler degrees in the house order (Z, then X, then Y).
    void Set(Bone b, const glm::vec3& degrees, const glm::vec3& offset = glm::vec3(0.f));
};

struct PoseShape {
    float hipHeight = 1.f;     // m, Body's rest height
    float lyingHeight = 0.15f; // m, Body's height when down (crawling, dead)
};

// A motion as a pose for each moment of it. `phase` is in [0, 1]: the place in the loop, or the
// progress of a motion that plays once.
struct PoseMotion {
    Pose (*evaluate)(float phase, const PoseShape& shape) = nullptr;
    bool aims = false;  // while it plays, the arms turn onto the look-at target
};

// Cross-fade: a bone in only one of the two fades from or to rest.
Pose Blend(const Pose& from, const Pose& to, float t);
// Lays `over` onto `base` by `weight`, for over's bones only.
void Overlay(Pose& base, const Pose& over, float weight);

}  // namespace hf
