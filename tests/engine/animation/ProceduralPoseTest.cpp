// The mechanism alone: the game names the motions, the engine poses the parts they set.
#include "engine/animation/ProceduralPose.h"
#include "tests/engine/animation/AnimationTestSupport.h"

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

namespace {

using hf::Bone;

// The angle grows with the phase, so the test can tell which moment was posed: phase 0.5 gives 45
// degrees.
hf::Pose Nod(float phase, const hf::PoseShape&) {
    hf::Pose pose;
    pose.Set(Bone::Head, {90.f * phase, 0.f, 0.f});
    return pose;
}

// Ignores the phase. Turning -90 degrees about X brings a hanging arm, which points down -Y, to
// +Z.
hf::Pose Reach(float, const hf::PoseShape&) {
    hf::Pose pose;
    pose.Set(Bone::RightArm, {-90.f, 0.f, 0.f});  // held out in front
    return pose;
}

TEST(ProceduralPose, PosesOnlyWithTheMotionsItIsGivenAndAimsOnlyWithAnAimingOne) {
    hf::test::AnimationWorld w;
    auto c = std::make_shared<hf::AnimatorController>();
    auto& base = c->AddLayer("Base");
    for (const char* state : {"Nod", "Reach", "Point"}) base.AddState({.name = state, .clip = {.name = state, .length = 1.f}});
    auto* animator = w.Character(c);
    auto* pose = animator->gameObject().AddComponent<hf::ProceduralPose>();
    auto* body = w.scene->CreateGameObject("Body", &animator->transform());
    body->transform().localPosition = {0.f, 1.f, 0.f};
    w.scene->CreateGameObject("Head", &body->transform())->transform().localPosition = {0.f, 0.6f, 0.f};
    w.scene->CreateGameObject("RightArm", &body->transform())->transform().localPosition = {0.3f, 0.45f, 0.f};
    // A frame of zero length poses the state at exactly the time given to Play, without moving it
    // on.
    const auto at = [&](const char* state, float time) {
        animator->Play(state, 0, time);
        w.rt.Frame(0.f);
    };
    w.Frames(1);

    at("Nod", 0.5f);
    // glm::quat takes w first, so this is the identity: without a motion for the state the head is
    // not turned.
    EXPECT_EQ(pose->bone(Bone::Head)->localRotation, glm::quat(1.f, 0.f, 0.f, 0.f)) << "no motions named yet";

    // Reach and Point share one motion and differ only in the aiming flag, so any difference in
    // the arm below comes from that flag.
    pose->motions = {{"Nod", {Nod}}, {"Reach", {Reach}}, {"Point", {Reach, true}}};
    at("Nod", 0.5f);
    EXPECT_NEAR(glm::degrees(glm::angle(pose->bone(Bone::Head)->localRotation)), 45.f, 0.01f);

    const glm::vec3 target{4.f, 1.5f, 0.f};
    animator->SetLookAtPosition(target);
    animator->SetLookAtWeight(1.f);
    const hf::Transform& arm = *pose->bone(Bone::RightArm);
    // The arm points along its local -Y. The dot product is 1 when that line runs straight at the
    // target; the target lies mostly along +X, so Reach's +Z gives about 0, while 0.9999 allows
    // less than one degree of error.
    const auto aimedAt = [&] { return glm::dot(arm.rotation() * glm::vec3(0.f, -1.f, 0.f), glm::normalize(target - arm.position())); };
    at("Reach", 0.f);
    EXPECT_LT(aimedAt(), 0.5f) << "a motion that does not aim leaves the arm where it put it";
    at("Point", 0.f);
    EXPECT_GT(aimedAt(), 0.9999f);
}

}  // namespace
