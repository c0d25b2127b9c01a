/*
 * Checks the arrow that leads along a row of waypoints, first on a hand-built pivot and head, then
 * on the one in the farm scene. The pivot carries the component and turns, while the head is the
 * part switched on and off. The first test calls Update itself, so each check follows exactly one
 * step.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/survival/SurvivalModeManager.h"
#include "game/ui/pointers/ArrowPosition.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Eleven waypoints a metre apart along +x; the arrow is carried to each in turn.
TEST(ArrowPosition, WalksTheWaypointsAndHidesOnTheirStretchesAndAtTheEnd) {
    gametest::Farm farm;
    auto* pivot = farm.Scene().CreateGameObject("Pivot");
    auto* head = farm.Scene().CreateGameObject("Head", &pivot->transform());
    auto* arrow = pivot->AddComponent<ArrowPosition>();
    // Waypoint k lies at x = 10 * (k + 1), from 10 up to 110, so with a reach of 2 no two are in
    // reach at once.
    for (int k = 0; k < 11; ++k) arrow->waypoints.push_back({10.f * (k + 1), 0.f, 0.f});
    arrow->changedistance = 2.f;
    arrow->arrow = head;
    arrow->Restart();

    arrow->Update();
    EXPECT_EQ(arrow->i, 0) << "out of reach: no advance";
    const glm::vec3 facing = pivot->transform().rotation() * glm::vec3{0.f, 0.f, 1.f};
    EXPECT_GT(facing.x, 0.99f) << "it turns to the waypoint";

    // The head goes dark on reaching 4 and 5, returns at 6, and is dark again at 9 and 10. At 10
    // the index stays put and does not run past the last waypoint.
    const struct {
        int reached;
        int next;
        bool shown;
    } steps[] = {{0, 1, true}, {3, 4, true}, {4, 5, false}, {5, 6, false}, {6, 7, true}, {8, 9, true}, {9, 10, false}, {10, 10, false}};
    for (auto s : steps) {
        arrow->i = s.reached;
        // Hidden explicitly, so the head can be on afterwards only if Update switched it on.
        if (s.reached == 6) head->SetActive(false);
        // Above and beside the waypoint but within reach: it still counts as reached.
        pivot->transform().localPosition = arrow->waypoints[static_cast<std::size_t>(s.reached)] + glm::vec3{0.5f, 1.f, 0.5f};
        // The offset is about 1.22 long, the root of 0.25 + 1 + 0.25, and so under the reach of 2.
        arrow->Update();
        EXPECT_EQ(arrow->i, s.next) << s.reached;
        EXPECT_EQ(head->activeSelf(), s.shown) << s.reached;
        EXPECT_TRUE(std::isfinite(pivot->transform().rotation().w)) << s.reached;
    }
}

TEST(ArrowPosition, APassedForestRunShowsTheWayHomeFromTheFirstWaypoint) {
    gametest::Farm farm;
    auto* arrow = farm.Find<ArrowPosition>();
    ASSERT_NE(arrow, nullptr);
    hf::GameObject* home = &arrow->gameObject();
    EXPECT_EQ(home->name, "HomeArrow");
    EXPECT_FALSE(home->activeSelf()) << "out of sight on the farm";
    auto* manager = farm.Find<Managers::SurvivalModeManager>();
    ASSERT_NE(manager, nullptr);
    manager->OnLevelPassed.Raise();
    // Unlike activeSelf, this also needs the parents to be active.
    EXPECT_TRUE(home->activeInHierarchy());
    EXPECT_TRUE(arrow->arrow->activeSelf());
    EXPECT_EQ(arrow->i, 0);
    EXPECT_EQ(arrow->waypoints.size(), 11u);
}

}  // namespace
