// The farmer's and the zombies' motions, played through the engine's ProceduralPose.
#include "engine/animation/ProceduralPose.h"
#include "game/animation/CharacterMotions.h"
#include "tests/engine/animation/AnimationTestSupport.h"

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include <string>

namespace {

using hf::Bone;
using hf::test::AnimationWorld;

// Height of Body and of both leg pivots above the character's root, in either layout.
constexpr float kHip = 1.f;  // m

// A primitive character at the origin facing +Z. Nested: head, arms and legs hang under Body.
// Flat: every part is a direct child of the root.
hf::ProceduralPose* Rig(AnimationWorld& w, std::shared_ptr<const hf::AnimatorController> c, bool nested,
                        glm::vec3 at = glm::vec3(0.f)) {
    auto* root = w.scene->CreateGameObject("Character");
    root->transform().localPosition = at;
    root->AddComponent<hf::Animator>()->SetController(std::move(c));
    auto* pose = root->AddComponent<hf::ProceduralPose>();
    AddCharacterMotions(*pose);
    auto* body = w.scene->CreateGameObject("Body", &root->transform());
    body->transform().localPosition = {0.f, kHip, 0.f};
    hf::Transform* limbParent = nested ? &body->transform() : &root->transform();
    // Part offsets are written relative to Body. In the flat layout the hip height is added
    // instead, so both layouts start out alike: the head, at 0.6 above Body, stands at 1.6 m
    // either way.
    const glm::vec3 base = nested ? glm::vec3(0.f) : glm::vec3(0.f, kHip, 0.f);
    struct Part {
        const char* name;
        glm::vec3 at;
    } parts[] = {{"Head", {0.f, 0.6f, 0.f}}, {"LeftArm", {-0.3f, 0.45f, 0.f}}, {"RightArm", {0.3f, 0.45f, 0.f}},
                 {"LeftLeg", {-0.15f, 0.f, 0.f}}, {"RightLeg", {0.15f, 0.f, 0.f}}};
    for (auto [name, partAt] : parts)
        w.scene->CreateGameObject(name, limbParent)->transform().localPosition = base + partAt;
    // Hangs under the right arm in both layouts, 0.6 m below the shoulder, so it follows whatever
    // the arm does.
    auto* hand = w.scene->CreateGameObject("WeaponHand", &limbParent->gameObject().FindChild("RightArm")->transform());
    hand->transform().localPosition = {0.f, -0.6f, 0.f};
    return pose;
}

// One state per motion, with the state and its clip sharing a name, so tests can play a motion by
// that name. The one-second clips make normalized time equal to seconds. Death does not loop, so
// its last pose holds once 1.5 s have passed.
std::shared_ptr<hf::AnimatorController> Poses() {
    auto c = std::make_shared<hf::AnimatorController>();
    auto& base = c->AddLayer("Base");
    for (const char* motion : {"Idle", "Walk", "Run", "Crouch", "Jump", "Reload", "Melee", "Hit", "Bite", "Eat", "Crawl"})
        base.AddState({.name = motion, .clip = {.name = motion, .length = 1.f}});
    base.AddState({.name = "Aim", .clip = {.name = "Aim"}});
    base.AddState({.name = "Death", .clip = {.name = "Death", .length = 1.5f, .loop = false}});
    return c;
}

hf::Animator& AnimatorOf(hf::ProceduralPose& p) { return *p.gameObject().GetComponent<hf::Animator>(); }
// The way a limb points in world space: (0, -1, 0) when it hangs at rest, with positive z meaning
// swung forward, as the character faces +Z.
glm::vec3 Down(const hf::Transform& t) { return t.rotation() * glm::vec3(0.f, -1.f, 0.f); }

// Poses the rig at one moment of a state without moving time on.
void PoseAt(AnimationWorld& w, hf::ProceduralPose& p, const char* state, float normalizedTime) {
    // Play jumps to the given point of the clip, and the zero-length frame then applies that pose
    // to the bones.
    AnimatorOf(p).Play(state, 0, normalizedTime);
    w.rt.Frame(0.f);
}

TEST(CharacterMotions, DeathLaysTheBodyDownWithEverythingOnIt) {
    // In the flat layout the head and limbs are not children of Body, so turning Body alone would
    // leave them standing; both layouts must end up lying down.
    for (bool nested : {true, false}) {
        AnimationWorld w;
        auto* pose = Rig(w, Poses(), nested);
        w.Frames(1);
        const hf::Transform& body = *pose->bone(Bone::Body);
        const hf::Transform& head = *pose->bone(Bone::Head);
        EXPECT_GT(glm::dot(body.up(), glm::vec3(0.f, 1.f, 0.f)), 0.99f);
        EXPECT_NEAR(head.position().y, 1.6f, 0.02f);

        AnimatorOf(*pose).Play("Death");
        w.Frames(14);  // 1.75 s, past the clip's end
        // A dot product under 0.05 puts the body's up axis within about 3 degrees of horizontal,
        // whichever way it fell.
        EXPECT_LT(std::abs(glm::dot(body.up(), glm::vec3(0.f, 1.f, 0.f))), 0.05f) << nested;
        EXPECT_LT(body.position().y, 0.3f) << nested;
        EXPECT_LT(head.position().y, 0.4f) << nested;
        EXPECT_GT(glm::distance(head.position(), body.position()), 0.5f);  // the head came along, not apart
        // Together with the line before, this brackets the 0.6 m between Body and head in the rest
        // pose.
        EXPECT_LT(glm::distance(head.position(), body.position()), 0.7f);
    }
}

TEST(CharacterMotions, StridesSwingLegsAgainstEachOtherAndRunningFurther) {
    AnimationWorld w;
    auto* pose = Rig(w, Poses(), true);
    w.Frames(1);
    // Forward reach of the right leg, walking first and then running. It is the z of a unit
    // vector, so it grows with the swing angle and does not depend on leg length.
    float reach[2] = {};
    int i = 0;
    for (const char* state : {"Walk", "Run"}) {
        PoseAt(w, *pose, state, 0.25f);
        const glm::vec3 left = Down(*pose->bone(Bone::LeftLeg));
        const glm::vec3 right = Down(*pose->bone(Bone::RightLeg));
        EXPECT_LT(left.z, 0.f) << state;  // the left foot behind, the right in front
        EXPECT_GT(right.z, 0.f) << state;
        const glm::vec3 leftArm = Down(*pose->bone(Bone::LeftArm));
        const glm::vec3 rightArm = Down(*pose->bone(Bone::RightArm));
        EXPECT_GT(leftArm.z, rightArm.z) << state;  // arms against their legs
        reach[i++] = right.z;
        // Half a cycle after the first sample the legs have changed sides, so the left one is now
        // in front.
        PoseAt(w, *pose, state, 0.75f);
        EXPECT_GT(Down(*pose->bone(Bone::LeftLeg)).z, 0.f) << state;
    }
    EXPECT_GT(reach[1], reach[0] + 0.2f);
}

TEST(CharacterMotions, EveryMotionMovesTheRigAndStaysFinite) {
    for (int motion = 0; motion < kCharacterMotionCount; ++motion) {
        // The motion's name doubles as the state name, so Poses needs a state for each motion in
        // the enum.
        const char* state = CharacterMotionName(static_cast<CharacterMotion>(motion));
        AnimationWorld w;
        auto* pose = Rig(w, Poses(), true);
        w.Frames(1);
        // The reference pose is the start of Idle, not the bare rig, so Idle itself passes only if
        // it changes between 0 and 0.3 of its clip.
        PoseAt(w, *pose, "Idle", 0.f);
        glm::quat rest[hf::kBoneCount];
        glm::vec3 restAt[hf::kBoneCount];
        for (int b = 0; b < hf::kBoneCount; ++b) {
            rest[b] = pose->bone(static_cast<Bone>(b))->localRotation;
            restAt[b] = pose->bone(static_cast<Bone>(b))->localPosition;
        }
        PoseAt(w, *pose, state, 0.3f);
        float moved = 0.f;
        for (int b = 0; b < hf::kBoneCount; ++b) {
            const hf::Transform& t = *pose->bone(static_cast<Bone>(b));
            ASSERT_TRUE(std::isfinite(t.localRotation.w) && std::isfinite(t.localPosition.y)) << state;
            // Adds radians of turn and metres of shift over all bones, which makes it a rough
            // measure of change: a motion may pass by rotating bones, by moving them, or both.
            moved += glm::angle(glm::inverse(rest[b]) * t.localRotation) + glm::distance(restAt[b], t.localPosition);
        }
        EXPECT_GT(moved, 0.05f) << state;
    }
}

TEST(CharacterMotions, LayerWithWeightZeroLeavesThePoseUntouched) {
    auto plain = Poses();
    auto layered = Poses();
    layered->AddLayer("Upper").AddState({.name = "Aim", .clip = {.name = "Aim"}});
    AnimationWorld w;
    // Stands 5 m to the side playing the same walk. The comparison uses local rotations and
    // positions, so the distance between the two rigs does not matter.
    auto* reference = Rig(w, plain, true, {5.f, 0.f, 0.f});
    auto* character = Rig(w, layered, true);
    AnimatorOf(*reference).Play("Walk");
    AnimatorOf(*character).Play("Walk");
    AnimatorOf(*character).SetLayerWeight(1, 0.f);
    w.Frames(3);
    for (int b = 0; b < hf::kBoneCount; ++b) {
        const hf::Transform& want = *reference->bone(static_cast<Bone>(b));
        const hf::Transform& got = *character->bone(static_cast<Bone>(b));
        // Compared exactly, not within a tolerance: a layer of weight zero must not disturb the
        // pose even by rounding.
        EXPECT_EQ(got.localRotation, want.localRotation) << b;
        EXPECT_EQ(got.localPosition, want.localPosition) << b;
    }

    // At full weight the Aim layer takes over the arms only. Both rigs have walked for the same
    // time, so their legs can still be compared exactly.
    AnimatorOf(*character).SetLayerWeight(1, 1.f);
    w.Frames(1);
    EXPECT_GT(Down(*character->bone(Bone::RightArm)).z, 0.99f);  // held out in front
    EXPECT_EQ(character->bone(Bone::LeftLeg)->localRotation, reference->bone(Bone::LeftLeg)->localRotation);  // legs still walk
}

TEST(CharacterMotions, ArmsAimAtTheLookAtTargetAndHandsReachForIKTargets) {
    AnimationWorld w;
    auto* pose = Rig(w, Poses(), true);
    auto& animator = AnimatorOf(*pose);
    animator.Play("Aim");
    w.Frames(1);
    EXPECT_GT(Down(*pose->bone(Bone::RightArm)).z, 0.99f);  // no target: straight ahead

    const glm::vec3 target{3.f, 2.5f, 6.f};
    animator.SetLookAtPosition(target);
    animator.SetLookAtWeight(1.f);
    w.Frames(1);
    for (Bone arm : {Bone::LeftArm, Bone::RightArm}) {
        const hf::Transform& t = *pose->bone(arm);
        // Measured from each arm's own shoulder, so the two arms converge on the target instead of
        // running parallel. A dot product of 0.9999 allows a little under one degree of error.
        EXPECT_GT(glm::dot(Down(t), glm::normalize(target - t.position())), 0.9999f) << static_cast<int>(arm);
    }
    const hf::Transform& head = *pose->bone(Bone::Head);
    EXPECT_GT(glm::dot(head.forward(), glm::normalize(target - head.position())), 0.9999f);

    // Outside aiming the arms hang, but a hand with an IK weight reaches for its target.
    const glm::vec3 handle{-1.f, 1.f, 0.5f};
    // The look-at weight is still 1 here, so the right arm hanging down shows that a look-at
    // target does not raise the arms outside aiming.
    animator.Play("Idle");
    animator.SetIKPosition(hf::AvatarIKGoal::LeftHand, handle);
    animator.SetIKPositionWeight(hf::AvatarIKGoal::LeftHand, 1.f);
    w.Frames(1);
    const hf::Transform& left = *pose->bone(Bone::LeftArm);
    // Only the direction is checked. The handle is almost 1 m from the left shoulder, further than
    // the 0.6 m at which the rig places a hand.
    EXPECT_GT(glm::dot(Down(left), glm::normalize(handle - left.position())), 0.9999f);
    EXPECT_LT(Down(*pose->bone(Bone::RightArm)).y, -0.99f);

    // The head turns no further than it may (aiming leaves it at rest to measure from).
    animator.Play("Aim");
    // Directly behind the character at head height, which would take a half turn; the head must
    // stop at maxHeadTurn from straight ahead, to within one degree.
    animator.SetLookAtPosition({0.f, 1.6f, -10.f});
    w.Frames(1);
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(head.forward(), glm::vec3(0.f, 0.f, 1.f)))), pose->maxHeadTurn, 1.f);
}

TEST(CharacterMotions, NothingMovesWhileTheGameIsPaused) {
    AnimationWorld w;
    auto* pose = Rig(w, Poses(), true);
    AnimatorOf(*pose).Play("Run");
    w.Frames(3);
    const glm::quat leg = pose->bone(Bone::LeftLeg)->localRotation;
    const glm::vec3 body = pose->bone(Bone::Body)->localPosition;
    // Frames still run while the time scale is zero, so this checks that the pose is not advanced
    // by frames alone.
    hf::Time::Current().timeScale = 0.f;
    w.Frames(5);
    EXPECT_EQ(pose->bone(Bone::LeftLeg)->localRotation, leg);
    EXPECT_EQ(pose->bone(Bone::Body)->localPosition, body);
    // Time has to flow again for the last check, which shows that the motion carries on after the
    // pause.
    hf::Time::Current().timeScale = 1.f;
    w.Frames(1);
    EXPECT_NE(pose->bone(Bone::LeftLeg)->localRotation, leg);
}

TEST(CharacterMotions, ClipNamesMapToMotionsAndUnknownOnesLeaveTheRigAtRest) {
    auto c = Poses();
    // State and clip names differ on purpose: the motion is looked up by the clip's name, here
    // through the ZombieWalk entry added to the pose's motions below.
    c->layers[0].AddState({.name = "Shamble", .clip = {.name = "ZombieWalk"}});
    c->layers[0].AddState({.name = "Wave", .clip = {.name = "Wave"}});
    AnimationWorld w;
    auto* pose = Rig(w, c, true);
    pose->motions["ZombieWalk"] = MotionOf(CharacterMotion::Walk);
    w.Frames(1);
    PoseAt(w, *pose, "Shamble", 0.25f);
    const glm::quat shamble = pose->bone(Bone::RightLeg)->localRotation;
    PoseAt(w, *pose, "Walk", 0.25f);
    // Same motion at the same moment, so the rotations match exactly although they come from
    // different states.
    EXPECT_EQ(pose->bone(Bone::RightLeg)->localRotation, shamble);
    // Nothing maps the Wave clip to a motion. The rig was posed mid-stride just before, so
    // identity rotations show that the bones are put back to rest and do not keep the last pose.
    PoseAt(w, *pose, "Wave", 0.25f);
    for (int b = 0; b < hf::kBoneCount; ++b)
        EXPECT_EQ(pose->bone(static_cast<Bone>(b))->localRotation, glm::quat(1.f, 0.f, 0.f, 0.f)) << b;
}

}  // namespace
