/*
 * Checks that a carving obstacle cuts a hole into a built navmesh and that the hole closes when
 * carving stops, the obstacle moves off or its object is destroyed. Both tests place one obstacle
 * in the middle of the walled corridor with carving off, then change it and run frames so that the
 * mesh is updated before the next look at it. The first test queries the mesh directly; the second
 * watches an agent adapt without being given its destination again.
 */
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"

#include "NavTestLevels.h"

#include <gtest/gtest.h>

using namespace hf;

namespace {
const glm::vec3 kWest{-15.f, 0.f, 0.f};
const glm::vec3 kEast{15.f, 0.f, 0.f};
}  // namespace

TEST(NavMeshObstacle, CarvingReroutesPaths) {
    NavMeshObstacle* crate = nullptr;
    navtest::World w(navtest::Corridor(), [&](Scene& s) {
        GameObject* o = s.CreateGameObject("Crate");
        o->transform().SetPosition({0.f, 1.f, 0.f});
        crate = o->AddComponent<NavMeshObstacle>();
        // Carving starts off so that the first path measures the uncut corridor, the baseline for
        // each later comparison.
        crate->carve = false;
    });
    auto path = [&] {
        NavMeshPath p;
        EXPECT_TRUE(w.nav.mesh().CalculatePath(kWest, kEast, p));
        return p;
    };
    const float straight = path().Length();
    EXPECT_NEAR(straight, 30.f, 0.1f);

    // The walls' inner faces are at z = +-4.9. The 6 m box ends at +-3 and leaves 1.9 m on either
    // side before the agent radius is taken off, the cylinder leaves 2.4 m, and the 9.8 m box
    // touches both walls, so its path can only be partial.
    struct {
        const char* what;
        NavMeshObstacleShape shape;
        glm::vec3 size;
        float radius;
        NavMeshPathStatus status;
    } cases[] = {
        {"box leaving gaps at the walls", NavMeshObstacleShape::Box, {1.f, 2.f, 6.f}, 0.f, NavMeshPathStatus::PathComplete},
        {"cylinder", NavMeshObstacleShape::Cylinder, {}, 2.5f, NavMeshPathStatus::PathComplete},
        {"box across the corridor", NavMeshObstacleShape::Box, {1.f, 2.f, 9.8f}, 0.f, NavMeshPathStatus::PathPartial},
    };
    for (const auto& c : cases) {
        crate->shape = c.shape;
        crate->size = c.size;
        crate->radius = c.radius;
        crate->carve = true;
        w.Run(2.f / 60.f);
        const NavMeshPath carved = path();
        EXPECT_EQ(carved.status, c.status) << c.what;
        if (c.status == NavMeshPathStatus::PathComplete) EXPECT_GT(carved.Length(), straight + 0.5f) << c.what;
        else EXPECT_LT(carved.corners.back().x, -0.9f) << c.what;  // stops at the hole, grown by the radius
        // Closing the hole before the next case keeps the cases independent and proves that the
        // cut is undone.
        crate->carve = false;
        w.Run(2.f / 60.f);
        EXPECT_NEAR(path().Length(), straight, 0.1f) << c.what;
    }

    // A plank turned 45 degrees runs along its local +x toward +x -z, as the Transform turns it.
    crate->shape = NavMeshObstacleShape::Box;
    // Both probes lie 2.83 m from the centre. The first is along the plank, within its 4 m half
    // length; the second is square to it, far beyond its 0.2 m half thickness. A rotation of the
    // wrong sign would swap the two results.
    crate->size = {8.f, 2.f, 0.4f};
    crate->transform().SetEulerAngles({0.f, 45.f, 0.f});
    crate->carve = true;
    w.Run(2.f / 60.f);
    EXPECT_FALSE(w.nav.mesh().IsOnMesh({2.f, 0.f, -2.f}));
    EXPECT_TRUE(w.nav.mesh().IsOnMesh({2.f, 0.f, 2.f}));
    crate->transform().SetEulerAngles({0.f, 0.f, 0.f});
    crate->size = {1.f, 2.f, 9.8f};

    // A carving obstacle that moves out of the way, and one that goes away.
    w.Run(2.f / 60.f);
    EXPECT_EQ(path().status, NavMeshPathStatus::PathPartial);
    // The ground ends at z = 6, so at z = 30 the obstacle no longer touches it, though carve is
    // still true.
    crate->transform().SetPosition({0.f, 1.f, 30.f});
    w.Run(2.f / 60.f);
    EXPECT_NEAR(path().Length(), straight, 0.1f);
    crate->transform().SetPosition({0.f, 1.f, 0.f});
    w.Run(2.f / 60.f);
    EXPECT_EQ(path().status, NavMeshPathStatus::PathPartial);
    Destroy(&crate->gameObject());
    w.Run(2.f / 60.f);
    EXPECT_NEAR(path().Length(), straight, 0.1f);
}

TEST(NavMeshObstacle, AgentsStopAtAHoleAndGoOnWhenItCloses) {
    NavMeshAgent* agent = nullptr;
    NavMeshObstacle* gate = nullptr;
    navtest::World w(navtest::Corridor(), [&](Scene& s) {
        GameObject* a = s.CreateGameObject("Walker");
        a->transform().SetPosition(kWest);
        agent = a->AddComponent<NavMeshAgent>();
        GameObject* g = s.CreateGameObject("Gate");
        g->transform().SetPosition({0.f, 1.f, 0.f});
        gate = g->AddComponent<NavMeshObstacle>();
        gate->size = {1.f, 2.f, 9.8f};
        gate->carve = false;
    });
    ASSERT_TRUE(agent->SetDestination(kEast));
    w.Run(1.f);
    // The gate closes while the agent is already under way, so the path it was given at the start
    // has to be replaced by a partial one.
    gate->carve = true;
    w.Run(8.f);
    // The two bounds together say that the agent walked up to the hole and waited there, neither
    // entering it nor giving up far away.
    EXPECT_LT(agent->transform().position().x, -0.9f);
    EXPECT_GT(agent->transform().position().x, -3.f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    gate->carve = false;
    w.Run(8.f);
    EXPECT_GT(agent->transform().position().x, 13.f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
}
