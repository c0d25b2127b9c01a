/*
 * Places a wall by hand between the farm's camera and its sun and checks whether the lens flare is
 * shown. The open noon sky comes first as the baseline, then the same wall is tried under two
 * tags, then it is removed. Frames are run after each change so that the flare can respond.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/clock/LensFlareController.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

TEST(LensFlareController, AnUntaggedWallBetweenTheCameraAndTheSunHidesTheFlare) {
    gametest::Farm farm;
    farm.Run("command DayNightManager.SetTime 12\nframes 2");
    auto* flare = farm.Find<LensFlareController>();
    ASSERT_NE(flare, nullptr);
    EXPECT_TRUE(flare->flareShown()) << "the noon sky over the farm is open";

    // A wall a few metres from the camera, square across the way to the sun.
    const auto* camera = hf::Camera::main();
    // A light's direction is the way its rays travel, so the sun lies the opposite way.
    const glm::vec3 toSun = -flare->sunLight->direction();
    auto* wall = farm.Scene().CreateGameObject("Wall");
    wall->transform().SetPosition(camera->transform().position() + toSun * 4.f);
    // quatLookAt turns the box's thin Z axis along the line of sight, leaving the 3 by 3 face
    // across it. Z serves as up because Y would be nearly parallel to a high noon sun, where the
    // rotation is ill defined.
    wall->transform().SetRotation(glm::quatLookAt(toSun, glm::vec3(0.f, 0.f, 1.f)));
    wall->AddComponent<hf::BoxCollider>()->size = {3.f, 3.f, 0.3f};
    struct Case {
        const char* tag;
        bool shown;
    };
    for (const Case c : {Case{"Untagged", false}, Case{"Player", true}}) {
        wall->tag = c.tag;
        farm.Run("frames 2");
        EXPECT_EQ(flare->flareShown(), c.shown) << c.tag;
    }
    // Back to the tag that hides the flare, so its return below can come only from the wall being
    // gone.
    wall->tag = "Untagged";
    farm.Scene().Destroy(wall);
    farm.Run("frames 2");
    EXPECT_TRUE(flare->flareShown());
}
