/*
 * Defines the game's character motions as functions from a phase, 0 to 1 over one play of the
 * motion, to a pose of bone angles in degrees and body offsets. Looping motions are built on sines
 * that meet at both ends; one-off motions use Keys to ease between set values. Two tables in the
 * same order give each motion its name and function, and AddCharacterMotions hands them to a
 * ProceduralPose. Limbs carried by the body add its lean to their own angle, so their values often
 * include a correction for it.
 */
#include "game/animation/CharacterMotions.h"

#include "engine/animation/ProceduralPose.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr float kTwoPi = 6.28318530718f;

using Key = std::pair<float, float>;  // phase, value

// Eased between keys, held before the first and after the last.
float Keys(float p, std::initializer_list<Key> keys) {
    // Needs at least one key, with phases in rising order.
    const Key* prev = keys.begin();
    if (p <= prev->first) return prev->second;
    for (const Key* k = prev + 1; k != keys.end(); prev = k++) {
        if (p > k->first) continue;
        // The floor keeps two keys at the same phase from dividing by zero.
        const float t = (p - prev->first) / std::max(k->first - prev->first, 1e-6f);
        // Smoothstep, flat at both keys: a quarter of the way along gives 0.156 of the change,
        // halfway gives 0.5.
        return prev->second + (k->second - prev->second) * t * t * (3.f - 2.f * t);
    }
    return prev->second;
}

// One slow breath per loop: the body rises and sinks by 0.01 while the arms open between 2.5 and
// 5.5 degrees, mirrored by sign.
hf::Pose Idle(float p, const hf::PoseShape&) {
    const float s = std::sin(kTwoPi * p);
    hf::Pose pose;
    pose.Set(hf::Bone::Body, {0.f, 0.f, 0.f}, {0.f, 0.01f * s, 0.f});
    pose.Set(hf::Bone::Head, {2.f * s, 0.f, 0.f});
    pose.Set(hf::Bone::LeftArm, {0.f, 0.f, -(4.f + 1.5f * s)});
    pose.Set(hf::Bone::RightArm, {0.f, 0.f, 4.f + 1.5f * s});
    pose.Set(hf::Bone::LeftLeg, {0.f, 0.f, 0.f});
    pose.Set(hf::Bone::RightLeg, {0.f, 0.f, 0.f});
    return pose;
}

// One stride per loop; the body dips as the legs spread. The body carries the legs, so they
// take back its lean and swing about the vertical.
hf::Pose Stride(float p, float legSwing, float armSwing, float lean, float bob) {
    const float s = std::sin(kTwoPi * p);
    hf::Pose pose;
    // Squaring the sine gives two dips per loop, at phases 0.25 and 0.75 when the legs are widest,
    // and none as they pass each other.
    pose.Set(hf::Bone::Body, {lean, 0.f, 0.f}, {0.f, -bob * s * s, 0.f});
    pose.Set(hf::Bone::Head, {-lean * 0.6f, 0.f, 0.f});
    // For a walk at phase 0.25 this is 25 - 3 = 22 degrees, and the body's lean of 3 brings it
    // back to 25.
    pose.Set(hf::Bone::LeftLeg, {legSwing * s - lean, 0.f, 0.f});
    pose.Set(hf::Bone::RightLeg, {-legSwing * s - lean, 0.f, 0.f});
    // Arms swing against the leg on their side; a runner's are held forward.
    const float armBias = -armSwing * 0.5f;
    // With the bias the arms reach further forward than back: walking they go from -30 to 10
    // degrees, running from -60 to 20, negative being forward.
    pose.Set(hf::Bone::LeftArm, {armBias - armSwing * s, 0.f, -4.f});
    pose.Set(hf::Bone::RightArm, {armBias + armSwing * s, 0.f, 4.f});
    return pose;
}

hf::Pose Walk(float p, const hf::PoseShape&) { return Stride(p, 25.f, 20.f, 3.f, 0.02f); }
hf::Pose Run(float p, const hf::PoseShape&) { return Stride(p, 45.f, 40.f, 12.f, 0.05f); }

hf::Pose Crouch(float p, const hf::PoseShape& shape) {
    const float s = std::sin(kTwoPi * p);
    hf::Pose pose;
    // The drop follows hipHeight, so tall and short characters crouch in proportion; a hip height
    // of 1 sinks by 0.3.
    pose.Set(hf::Bone::Body, {20.f, 0.f, 0.f}, {0.f, -0.3f * shape.hipHeight + 0.005f * s, 0.f});
    pose.Set(hf::Bone::Head, {-12.f, 0.f, 0.f});
    pose.Set(hf::Bone::LeftLeg, {-75.f, 0.f, 0.f});  // thighs 55 degrees forward of vertical
    pose.Set(hf::Bone::RightLeg, {-75.f, 0.f, 0.f});
    pose.Set(hf::Bone::LeftArm, {-20.f, 0.f, -6.f});
    pose.Set(hf::Bone::RightArm, {-20.f, 0.f, 6.f});
    return pose;
}

hf::Pose Jump(float p, const hf::PoseShape&) {
    // Scales the whole pose, so the jump starts and ends at rest and holds its tuck from 0.3 to
    // 0.8. At phase 0.15 the tuck is 0.5 and the left leg is at -25 degrees.
    const float tuck = Keys(p, {{0.f, 0.f}, {0.3f, 1.f}, {0.8f, 1.f}, {1.f, 0.f}});
    hf::Pose pose;
    pose.Set(hf::Bone::Body, {5.f * tuck, 0.f, 0.f});
    pose.Set(hf::Bone::LeftLeg, {-50.f * tuck, 0.f, 0.f});
    pose.Set(hf::Bone::RightLeg, {-30.f * tuck, 0.f, 0.f});
    pose.Set(hf::Bone::LeftArm, {-30.f * tuck, 0.f, -50.f * tuck});
    pose.Set(hf::Bone::RightArm, {-30.f * tuck, 0.f, 50.f * tuck});
    return pose;
}

// Both arms held level in front; Proceduralhf::Pose then turns them onto the look-at target.
hf::Pose Aim(float, const hf::PoseShape&) {
    hf::Pose pose;
    pose.Set(hf::Bone::RightArm, {-90.f, 0.f, 0.f});
    pose.Set(hf::Bone::LeftArm, {-85.f, 25.f, 0.f});
    return pose;
}

hf::Pose Reload(float p, const hf::PoseShape&) {
    // Both arms start and end at the angles Aim uses, so reloading from an aim and returning to it
    // needs no jump.
    const float tilt = Keys(p, {{0.f, 0.f}, {0.15f, 1.f}, {0.85f, 1.f}, {1.f, 0.f}});
    hf::Pose pose;
    pose.Set(hf::Bone::RightArm, {-90.f + 30.f * tilt, 0.f, 0.f});
    pose.Set(hf::Bone::WeaponHand, {0.f, 0.f, 35.f * tilt});
    // The free hand drops to the belt for the magazine and brings it up to the weapon.
    const float x = Keys(p, {{0.f, -85.f}, {0.25f, 10.f}, {0.45f, 10.f}, {0.65f, -60.f}, {0.85f, -60.f}, {1.f, -85.f}});
    // Shares its phases with x, since together they make one path of the hand: at the belt from
    // 0.25 to 0.45, at the weapon from 0.65 to 0.85. Move a key in both.
    const float y = Keys(p, {{0.f, 25.f}, {0.25f, 0.f}, {0.45f, 0.f}, {0.65f, 35.f}, {0.85f, 35.f}, {1.f, 25.f}});
    pose.Set(hf::Bone::LeftArm, {x, y, 0.f});
    return pose;
}

// Wind up over the shoulder, strike down and across, recover.
hf::Pose Melee(float p, const hf::PoseShape&) {
    hf::Pose pose;
    // Body, arms and weapon share the keys 0.35 and 0.55, which keeps the blow together. Midway,
    // at 0.45, the right arm passes -90 degrees and the body -2.5.
    pose.Set(hf::Bone::Body, {0.f, Keys(p, {{0.f, 0.f}, {0.35f, 20.f}, {0.55f, -25.f}, {1.f, 0.f}}), 0.f});
    pose.Set(hf::Bone::RightArm, {Keys(p, {{0.f, 0.f}, {0.35f, -150.f}, {0.55f, -30.f}, {1.f, 0.f}}),
                              Keys(p, {{0.f, 0.f}, {0.35f, 10.f}, {0.55f, -35.f}, {1.f, 0.f}}), 0.f});
    pose.Set(hf::Bone::LeftArm, {Keys(p, {{0.f, 0.f}, {0.35f, -30.f}, {0.55f, -10.f}, {1.f, 0.f}}), 0.f, -5.f});
    pose.Set(hf::Bone::WeaponHand, {Keys(p, {{0.f, 0.f}, {0.35f, -30.f}, {0.55f, 30.f}, {1.f, 0.f}}), 0.f, 0.f});
    return pose;
}

hf::Pose Hit(float p, const hf::PoseShape&) {
    // A sharp jolt that peaks at 0.15 and takes the rest of the motion to fade.
    const float k = Keys(p, {{0.f, 0.f}, {0.15f, 1.f}, {1.f, 0.f}});
    hf::Pose pose;
    pose.Set(hf::Bone::Body, {-15.f * k, 0.f, 0.f}, {0.f, 0.f, -0.05f * k});
    pose.Set(hf::Bone::Head, {-20.f * k, 0.f, 0.f});
    pose.Set(hf::Bone::LeftArm, {0.f, 0.f, -20.f * k});
    pose.Set(hf::Bone::RightArm, {0.f, 0.f, 20.f * k});
    return pose;
}

// Lunge with grasping arms, then two snaps of the jaw.
hf::Pose Bite(float p, const hf::PoseShape&) {
    const float lunge = Keys(p, {{0.f, 0.f}, {0.35f, 1.f}, {0.7f, 1.f}, {1.f, 0.f}});
    // Both peaks, at 0.45 and 0.65, fall while the lunge is held. A peak tips the head back from
    // 15 to -5 degrees, and the return to 15 is the snap.
    const float chomp = Keys(p, {{0.35f, 0.f}, {0.45f, 1.f}, {0.55f, 0.f}, {0.65f, 1.f}, {0.75f, 0.f}});
    hf::Pose pose;
    pose.Set(hf::Bone::Body, {25.f * lunge, 0.f, 0.f}, {0.f, 0.f, 0.15f * lunge});
    pose.Set(hf::Bone::Head, {15.f * lunge - 20.f * chomp, 0.f, 0.f});
    pose.Set(hf::Bone::LeftArm, {-80.f * lunge, 20.f * lunge, 0.f});
    pose.Set(hf::Bone::RightArm, {-80.f * lunge, -20.f * lunge, 0.f});
    return pose;
}

// Kneeling over the meal, hands taking turns to the mouth.
hf::Pose Eat(float p, const hf::PoseShape& shape) {
    const float s = std::sin(kTwoPi * p);
    hf::Pose pose;
    pose.Set(hf::Bone::Body, {35.f, 0.f, 0.f}, {0.f, -0.45f * shape.hipHeight, 0.f});
    // Twice the hands' rate, so the head nods once for each hand, between 8 and 32 degrees.
    pose.Set(hf::Bone::Head, {20.f + 12.f * std::sin(2.f * kTwoPi * p), 0.f, 0.f});
    pose.Set(hf::Bone::LeftLeg, {-100.f, 0.f, 0.f});  // thighs near level, as kneeling
    pose.Set(hf::Bone::RightLeg, {-100.f, 0.f, 0.f});
    pose.Set(hf::Bone::LeftArm, {-60.f + 15.f * s, 15.f, 0.f});
    pose.Set(hf::Bone::RightArm, {-60.f - 15.f * s, -15.f, 0.f});
    return pose;
}

// Face down, pulling along on alternate arms.
hf::Pose Crawl(float p, const hf::PoseShape& shape) {
    const float s = std::sin(kTwoPi * p);
    hf::Pose pose;
    // Brings the hips from standing to lying height: with hips at 0.9 and lying at 0.2 the body
    // moves down 0.7.
    pose.Set(hf::Bone::Body, {80.f, 0.f, 0.f}, {0.f, shape.lyingHeight - shape.hipHeight, 0.f});
    // Takes back most of the body's 80 degrees, leaving the face 20 degrees from upright so it
    // looks ahead.
    pose.Set(hf::Bone::Head, {-60.f, 0.f, 0.f});
    // With the body's 80 degrees added, the arms reach about level in front, each pulling as the
    // other stretches.
    pose.Set(hf::Bone::LeftArm, {-160.f + 25.f * s, 0.f, 0.f});
    pose.Set(hf::Bone::RightArm, {-160.f - 25.f * s, 0.f, 0.f});
    pose.Set(hf::Bone::LeftLeg, {10.f * s, 0.f, 0.f});
    pose.Set(hf::Bone::RightLeg, {-10.f * s, 0.f, 0.f});
    return pose;
}

// Topples backwards, gathering speed as it falls, and lies sprawled.
hf::Pose Death(float p, const hf::PoseShape& shape) {
    // The fall takes the first 0.4 of the motion, and the clamp holds the final pose from there
    // on.
    const float t = std::clamp(p / 0.4f, 0.f, 1.f);
    // Squared, so the fall speeds up: halfway through its time, at phase 0.2, the body has tipped
    // only 22.5 of its 90 degrees.
    const float fall = t * t;
    hf::Pose pose;
    pose.Set(hf::Bone::Body, {-90.f * fall, 0.f, 0.f}, {0.f, (shape.lyingHeight - shape.hipHeight) * fall, 0.f});
    pose.Set(hf::Bone::Head, {-15.f * fall, 0.f, 0.f});
    pose.Set(hf::Bone::LeftArm, {0.f, 0.f, -70.f * fall});
    pose.Set(hf::Bone::RightArm, {0.f, 0.f, 70.f * fall});
    pose.Set(hf::Bone::LeftLeg, {-10.f * fall, 0.f, -8.f * fall});
    pose.Set(hf::Bone::RightLeg, {-10.f * fall, 0.f, 8.f * fall});
    return pose;
}

// Indexed by the value of CharacterMotion, as is kMotions, so both tables must keep the enum's
// order. An entry left out at the end would compile as a null name.
constexpr const char* kNames[kCharacterMotionCount] = {"Idle", "Walk", "Run",   "Crouch", "Jump", "Aim",  "Reload",
                                                       "Melee", "Hit", "Bite", "Eat",   "Crawl", "Death"};

// Aim is the only entry that sets the second field; the others leave it at its default.
constexpr hf::PoseMotion kMotions[kCharacterMotionCount] = {
    {Idle}, {Walk}, {Run}, {Crouch}, {Jump}, {Aim, true}, {Reload}, {Melee}, {Hit}, {Bite}, {Eat}, {Crawl}, {Death}};

}  // namespace

// The value is used as an index unchecked, so it must be one of the motions and not the count.
const char* CharacterMotionName(CharacterMotion motion) { return kNames[static_cast<int>(motion)]; }

hf::PoseMotion MotionOf(CharacterMotion motion) { return kMotions[static_cast<int>(motion)]; }

// Registers the motions under the same names CharacterMotionName returns, so a motion can be found
// from its enum value.
void AddCharacterMotions(hf::ProceduralPose& pose) {
    for (int i = 0; i < kCharacterMotionCount; ++i) pose.motions.emplace(kNames[i], kMotions[i]);
}
