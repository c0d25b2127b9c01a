/*
 * Computes procedural poses from a motion and a phase, then combines them. EvaluateMotion clamps
 * the phase and hands it to one small function per motion, which writes Euler angles in degrees
 * and offsets through Pose::Set. Set also marks the bone in the pose's mask, and Blend and Overlay
 * read that mask to tell a bone that was posed from one that was left out. Motions meant to loop
 * are built on sines that match at phase 0 and 1; most one-shot motions use Keys.
 */
#include "engine/animation/PoseMotions.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace hf {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// PoseMotion values index this table directly, so its order must follow the enum.
constexpr const char* kNames[kPoseMotionCount] = {"Idle", "Walk", "Run",   "Crouch", "Jump", "Aim",  "Reload",
                                                  "Melee", "Hit", "Bite", "Eat",   "Crawl", "Death"};

using Key = std::pair<float, float>;  // phase, value

// Eased between keys, held before the first and after the last.
float Keys(float p, std::initializer_list<Key> keys) {
    // Needs at least one key, with phases in rising order, since the first key at or past p ends
    // the search.
    const Key* prev = keys.begin();
    if (p <= prev->first) return prev->second;
    for (const Key* k = prev + 1; k != keys.end(); prev = k++) {
        if (p > k->first) continue;
        // The lower bound avoids a division by zero when two keys share a phase.
        const float t = (p - prev->first) / std::max(k->first - prev->first, 1e-6f);
        // Smoothstep: speed is zero at each key. In Jump, p 0.075 is a quarter of the way from 0
        // to 1 and gives 0.0625 * 2.5 = 0.156.
        return prev->second + (k->second - prev->second) * t * t * (3.f - 2.f * t);
    }
    return prev->second;
}

Pose Idle(float p) {
    const float s = std::sin(kTwoPi * p);
    Pose pose;
    pose.Set(Bone::Body, {0.f, 0.f, 0.f}, {0.f, 0.01f * s, 0.f});
    pose.Set(Bone::Head, {2.f * s, 0.f, 0.f});
    pose.Set(Bone::LeftArm, {0.f, 0.f, -(4.f + 1.5f * s)});
    pose.Set(Bone::RightArm, {0.f, 0.f, 4.f + 1.5f * s});
    // Zero angles still mark the legs as posed, so a Blend or Overlay brings them to this stance.
    pose.Set(Bone::LeftLeg, {0.f, 0.f, 0.f});
    pose.Set(Bone::RightLeg, {0.f, 0.f, 0.f});
    return pose;
}

// One stride per loop; the body dips as the legs spread. The body carries the legs, so they
// take back its lean and swing about the vertical.
Pose Stride(float p, float legSwing, float armSwing, float lean, float bob) {
    const float s = std::sin(kTwoPi * p);
    Pose pose;
    // Squaring s makes the body dip twice per loop, once for each spread of the legs.
    pose.Set(Bone::Body, {lean, 0.f, 0.f}, {0.f, -bob * s * s, 0.f});
    pose.Set(Bone::Head, {-lean * 0.6f, 0.f, 0.f});
    // For Walk at p 0.25, s is 1: the left leg gets 25 - 3 = 22 and the right -28. Adding the
    // body's lean of 3 back gives an even 25 each way.
    pose.Set(Bone::LeftLeg, {legSwing * s - lean, 0.f, 0.f});
    pose.Set(Bone::RightLeg, {-legSwing * s - lean, 0.f, 0.f});
    // Arms swing against the leg on their side; a runner's are held forward.
    const float armBias = -armSwing * 0.5f;
    // For Walk at p 0.25 the bias is -10, so the left arm is at -30, forward, while the left leg
    // is back; the right arm is at 10.
    pose.Set(Bone::LeftArm, {armBias - armSwing * s, 0.f, -4.f});
    pose.Set(Bone::RightArm, {armBias + armSwing * s, 0.f, 4.f});
    return pose;
}

Pose Crouch(float p, const PoseShape& shape) {
    const float s = std::sin(kTwoPi * p);
    Pose pose;
    // The drop scales with hip height, so characters of different size crouch in proportion.
    pose.Set(Bone::Body, {20.f, 0.f, 0.f}, {0.f, -0.3f * shape.hipHeight + 0.005f * s, 0.f});
    pose.Set(Bone::Head, {-12.f, 0.f, 0.f});
    pose.Set(Bone::LeftLeg, {-75.f, 0.f, 0.f});  // thighs 55 degrees forward of vertical
    pose.Set(Bone::RightLeg, {-75.f, 0.f, 0.f});
    pose.Set(Bone::LeftArm, {-20.f, 0.f, -6.f});
    pose.Set(Bone::RightArm, {-20.f, 0.f, 6.f});
    return pose;
}

Pose Jump(float p) {
    // Tuck is 0 at both ends, so the jump starts and finishes in the rest pose.
    const float tuck = Keys(p, {{0.f, 0.f}, {0.3f, 1.f}, {0.8f, 1.f}, {1.f, 0.f}});
    Pose pose;
    pose.Set(Bone::Body, {5.f * tuck, 0.f, 0.f});
    pose.Set(Bone::LeftLeg, {-50.f * tuck, 0.f, 0.f});
    pose.Set(Bone::RightLeg, {-30.f * tuck, 0.f, 0.f});
    pose.Set(Bone::LeftArm, {-30.f * tuck, 0.f, -50.f * tuck});
    pose.Set(Bone::RightArm, {-30.f * tuck, 0.f, 50.f * tuck});
    return pose;
}

// Both arms held level in front; ProceduralPose then turns them onto the look-at target.
Pose Aim() {
    Pose pose;
    // Only the arms are posed, so Overlay leaves the body and legs of the base motion as they
    // were.
    pose.Set(Bone::RightArm, {-90.f, 0.f, 0.f});
    pose.Set(Bone::LeftArm, {-85.f, 25.f, 0.f});
    return pose;
}

Pose Reload(float p) {
    // The arms begin and end at the angles Aim uses, so going between the two motions causes no
    // jump.
    const float tilt = Keys(p, {{0.f, 0.f}, {0.15f, 1.f}, {0.85f, 1.f}, {1.f, 0.f}});
    Pose pose;
    pose.Set(Bone::RightArm, {-90.f + 30.f * tilt, 0.f, 0.f});
    pose.Set(Bone::WeaponHand, {0.f, 0.f, 35.f * tilt});
    // The free hand drops to the belt for the magazine and brings it up to the weapon.
    const float x = Keys(p, {{0.f, -85.f}, {0.25f, 10.f}, {0.45f, 10.f}, {0.65f, -60.f}, {0.85f, -60.f}, {1.f, -85.f}});
    // The phases match those of x, so both angles turn together and stop together.
    const float y = Keys(p, {{0.f, 25.f}, {0.25f, 0.f}, {0.45f, 0.f}, {0.65f, 35.f}, {0.85f, 35.f}, {1.f, 25.f}});
    pose.Set(Bone::LeftArm, {x, y, 0.f});
    return pose;
}

// Wind up over the shoulder, strike down and across, recover.
Pose Melee(float p) {
    Pose pose;
    // The body, arm and weapon tracks share the keys 0.35 and 0.55, which keeps the strike in one
    // piece. Move one and the others must follow. The right arm covers 120 degrees in that fifth
    // of the clip.
    pose.Set(Bone::Body, {0.f, Keys(p, {{0.f, 0.f}, {0.35f, 20.f}, {0.55f, -25.f}, {1.f, 0.f}}), 0.f});
    pose.Set(Bone::RightArm, {Keys(p, {{0.f, 0.f}, {0.35f, -150.f}, {0.55f, -30.f}, {1.f, 0.f}}),
                              Keys(p, {{0.f, 0.f}, {0.35f, 10.f}, {0.55f, -35.f}, {1.f, 0.f}}), 0.f});
    pose.Set(Bone::LeftArm, {Keys(p, {{0.f, 0.f}, {0.35f, -30.f}, {0.55f, -10.f}, {1.f, 0.f}}), 0.f, -5.f});
    pose.Set(Bone::WeaponHand, {Keys(p, {{0.f, 0.f}, {0.35f, -30.f}, {0.55f, 30.f}, {1.f, 0.f}}), 0.f, 0.f});
    return pose;
}

Pose Hit(float p) {
    // The recoil peaks at 0.15 and takes the rest of the clip to fade.
    const float k = Keys(p, {{0.f, 0.f}, {0.15f, 1.f}, {1.f, 0.f}});
    Pose pose;
    pose.Set(Bone::Body, {-15.f * k, 0.f, 0.f}, {0.f, 0.f, -0.05f * k});
    pose.Set(Bone::Head, {-20.f * k, 0.f, 0.f});
    pose.Set(Bone::LeftArm, {0.f, 0.f, -20.f * k});
    pose.Set(Bone::RightArm, {0.f, 0.f, 20.f * k});
    return pose;
}

// Lunge with grasping arms, then two snaps of the jaw.
Pose Bite(float p) {
    const float lunge = Keys(p, {{0.f, 0.f}, {0.35f, 1.f}, {0.7f, 1.f}, {1.f, 0.f}});
    // The snaps peak at 0.45 and 0.65, while the lunge is held at full. There the head goes from
    // 15 to 15 - 20 = -5 degrees.
    const float chomp = Keys(p, {{0.35f, 0.f}, {0.45f, 1.f}, {0.55f, 0.f}, {0.65f, 1.f}, {0.75f, 0.f}});
    Pose pose;
    pose.Set(Bone::Body, {25.f * lunge, 0.f, 0.f}, {0.f, 0.f, 0.15f * lunge});
    pose.Set(Bone::Head, {15.f * lunge - 20.f * chomp, 0.f, 0.f});
    pose.Set(Bone::LeftArm, {-80.f * lunge, 20.f * lunge, 0.f});
    pose.Set(Bone::RightArm, {-80.f * lunge, -20.f * lunge, 0.f});
    return pose;
}

// Kneeling over the meal, hands taking turns to the mouth.
Pose Eat(float p, const PoseShape& shape) {
    const float s = std::sin(kTwoPi * p);
    Pose pose;
    pose.Set(Bone::Body, {35.f, 0.f, 0.f}, {0.f, -0.45f * shape.hipHeight, 0.f});
    // The head nods at twice the rate of the arms, one nod for each hand.
    pose.Set(Bone::Head, {20.f + 12.f * std::sin(2.f * kTwoPi * p), 0.f, 0.f});
    pose.Set(Bone::LeftLeg, {-100.f, 0.f, 0.f});  // thighs near level, as kneeling
    pose.Set(Bone::RightLeg, {-100.f, 0.f, 0.f});
    pose.Set(Bone::LeftArm, {-60.f + 15.f * s, 15.f, 0.f});
    pose.Set(Bone::RightArm, {-60.f - 15.f * s, -15.f, 0.f});
    return pose;
}

// Face down, pulling along on alternate arms.
Pose Crawl(float p, const PoseShape& shape) {
    const float s = std::sin(kTwoPi * p);
    Pose pose;
    // Lowers the body from hip height to lying height: with 0.9 and 0.2 the offset is -0.7.
    pose.Set(Bone::Body, {80.f, 0.f, 0.f}, {0.f, shape.lyingHeight - shape.hipHeight, 0.f});
    pose.Set(Bone::Head, {-60.f, 0.f, 0.f});
    pose.Set(Bone::LeftArm, {-160.f + 25.f * s, 0.f, 0.f});
    pose.Set(Bone::RightArm, {-160.f - 25.f * s, 0.f, 0.f});
    pose.Set(Bone::LeftLeg, {10.f * s, 0.f, 0.f});
    pose.Set(Bone::RightLeg, {-10.f * s, 0.f, 0.f});
    return pose;
}

// Topples backwards, gathering speed as it falls, and lies sprawled.
Pose Death(float p, const PoseShape& shape) {
    // The fall takes the first 40% of the clip and the rest holds the final pose. At p 0.2, t is
    // 0.5 and fall 0.25, so the body has tipped 22.5 degrees.
    const float t = std::clamp(p / 0.4f, 0.f, 1.f);
    const float fall = t * t;
    Pose pose;
    pose.Set(Bone::Body, {-90.f * fall, 0.f, 0.f}, {0.f, (shape.lyingHeight - shape.hipHeight) * fall, 0.f});
    pose.Set(Bone::Head, {-15.f * fall, 0.f, 0.f});
    pose.Set(Bone::LeftArm, {0.f, 0.f, -70.f * fall});
    pose.Set(Bone::RightArm, {0.f, 0.f, 70.f * fall});
    pose.Set(Bone::LeftLeg, {-10.f * fall, 0.f, -8.f * fall});
    pose.Set(Bone::RightLeg, {-10.f * fall, 0.f, 8.f * fall});
    return pose;
}

}  // namespace

const char* PoseMotionName(PoseMotion motion) { return kNames[static_cast<int>(motion)]; }

// The match is exact, including case; an unknown name gives nullopt.
std::optional<PoseMotion> PoseMotionFromName(std::string_view name) {
    for (int i = 0; i < kPoseMotionCount; ++i)
        if (name == kNames[i]) return static_cast<PoseMotion>(i);
    return std::nullopt;
}

void Pose::Set(Bone b, const glm::vec3& degrees, const glm::vec3& offset) {
    bones[static_cast<int>(b)] = {offset, Transform::FromEuler(degrees)};
    // The cast keeps eight bits, so bone values must stay below 8.
    mask |= static_cast<std::uint8_t>(1u << static_cast<int>(b));
}

Pose EvaluateMotion(PoseMotion motion, float phase, const PoseShape& shape) {
    // Clamped, not wrapped: 2.25 would give the end pose, so a looping caller must pass only the
    // fraction.
    const float p = std::clamp(phase, 0.f, 1.f);
    switch (motion) {
        case PoseMotion::Idle: return Idle(p);
        case PoseMotion::Walk: return Stride(p, 25.f, 20.f, 3.f, 0.02f);
        case PoseMotion::Run: return Stride(p, 45.f, 40.f, 12.f, 0.05f);
        case PoseMotion::Crouch: return Crouch(p, shape);
        case PoseMotion::Jump: return Jump(p);
        case PoseMotion::Aim: return Aim();
        case PoseMotion::Reload: return Reload(p);
        case PoseMotion::Melee: return Melee(p);
        case PoseMotion::Hit: return Hit(p);
        case PoseMotion::Bite: return Bite(p);
        case PoseMotion::Eat: return Eat(p, shape);
        case PoseMotion::Crawl: return Crawl(p, shape);
        case PoseMotion::Death: return Death(p, shape);
    }
    return {};
}

// A bone that only one side poses is blended with a default BonePose, so it eases in or out. t is
// not clamped here.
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

// Unlike Blend, bones that `over` lacks keep their full base pose. A weight of 1 replaces the
// bones it has; a weight of 0 leaves their pose but still marks them as posed.
void Overlay(Pose& base, const Pose& over, float weight) {
    for (int i = 0; i < kBoneCount; ++i) {
        if (!over.Has(static_cast<Bone>(i))) continue;
        const BonePose a = base.Has(static_cast<Bone>(i)) ? base.bones[i] : BonePose{};
        base.bones[i] = {glm::mix(a.offset, over.bones[i].offset, weight), glm::slerp(a.rotation, over.bones[i].rotation, weight)};
    }
    base.mask |= over.mask;
}

}  // namespace hf
