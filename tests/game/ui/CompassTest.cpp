/*
 * Checks the compass in two parts: the text made from a distance, which needs no game, and the
 * arrow and label in a running farm. Raising one event with a transform sets the target and shows
 * both; raising the other hides them again.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/Compass.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Compass, DistancesAreWholeMetresWithHalvesToTheEvenNumber) {
    // Ties go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, while 12.51 is past the tie
    // and gives 13.
    const struct {
        float metres;
        const char* shown;
    } cases[] = {{12.5f, "12m"}, {13.5f, "14m"}, {12.49f, "12m"}, {12.51f, "13m"}, {0.4f, "0m"}, {250.f, "250m"}};
    for (auto c : cases) EXPECT_EQ(Compass::DistanceLabel(c.metres), c.shown) << c.metres;
}

TEST(Compass, HiddenUntilATargetIsSetThenTurnsToItAndTellsTheDistance) {
    gametest::Farm farm;
    auto* compass = farm.Find<Compass>();
    ASSERT_NE(compass, nullptr);
    EXPECT_FALSE(compass->arrow->activeSelf());
    EXPECT_FALSE(farm.Visible("Compass.distanceText"));

    // Level with the arrow, 12.5 m off to one side of where the player faces.
    const glm::vec3 from = compass->transform().position();
    auto* target = farm.Scene().CreateGameObject("Target");
    target->transform().localPosition = from + glm::vec3{12.5f, 0.f, 0.f};
    Compass::onSetCompasTarget.Raise(&target->transform());
    farm.Run("run 2");
    EXPECT_TRUE(compass->arrow->activeSelf());
    EXPECT_TRUE(farm.Visible("Compass.distanceText"));
    // Measured again after the run instead of reusing 12.5, which lies on a tie where a tiny shift
    // would change the label.
    const glm::vec3 to = target->transform().position() - compass->transform().position();
    EXPECT_EQ(farm.TextOf("Compass.distanceText"), Compass::DistanceLabel(glm::length(to)));
    const glm::vec3 facing = compass->transform().rotation() * glm::vec3{0.f, 0.f, 1.f};
    // Height is dropped and both directions are normalised, so the dot product is the cosine of
    // the angle on the ground; 0.99 allows about 8 degrees.
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2{facing.x, facing.z}), glm::normalize(glm::vec2{to.x, to.z})), 0.99f)
        << "the arrow points at the target";

    Compass::onOffCompass.Raise();
    farm.Run("frames 1");
    EXPECT_FALSE(compass->arrow->activeSelf());
    EXPECT_FALSE(farm.Visible("Compass.distanceText"));
}

}  // namespace
