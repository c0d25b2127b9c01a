/*
 * Checks Transform's angle conversion and the way poses combine through a parent. Angles go
 * through a rotation and back, and a child's world pose is compared before and after it leaves its
 * parent.
 */
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

using namespace hf;

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        // Angles come back wrapped by whole turns: -90 reads as 270 and 450 as 90.
        glm::vec3 in, want;
    } cases[] = {{{0, -90, 0}, {0, 270, 0}}, {{10, 20, 30}, {10, 20, 30}}, {{0, 450, 0}, {0, 90, 0}}, {{-30, 0, 0}, {330, 0, 0}}};
    for (auto [in, want] : cases) {
        const glm::vec3 got = Transform::ToEuler(Transform::FromEuler(in));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << i;
    }
}

TEST(Transform, WorldPoseComposesThroughParentsAndSurvivesReparenting) {
    Runtime rt;
    Scene s("T", &rt.services());
    auto* parent = s.CreateGameObject("p");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    auto* child = s.CreateGameObject("c", &parent->transform());
    child->transform().localPosition = {0, 0, 1};
    // The parent's yaw turns the child's (0, 0, 1) into (1, 0, 0), and its position adds 10,
    // giving x = 11.
    const glm::vec3 world = child->transform().position();
    EXPECT_NEAR(world.x, 11.f, 1e-4f) << "yaw 90 turns +Z to +X";
    EXPECT_NEAR(world.z, 0.f, 1e-4f);
    // With true the world pose is kept, so the child takes over the parent's yaw of 90.
    child->transform().SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().position().x, 11.f, 1e-4f);
    EXPECT_NEAR(child->transform().eulerAngles().y, 90.f, 1e-3f);
}
