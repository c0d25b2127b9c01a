/*
 * Walks agents over the fenced field and checks how they take destinations, stop, pause, switch
 * off and on, and warp. Each test spawns its agents in the build callback of a navtest::World,
 * whose constructor runs one frame of zero length, so the saved pointers are ready once the world
 * is up. SetDestination and Warp answer at once, while routes and movement need World::Run to pass
 * frames of 1/60 s.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

#include "NavTestLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace hf;

namespace {

NavMeshAgent* Spawn(Scene& s, const char* name, const glm::vec3& at) {
    GameObject* o = s.CreateGameObject(name);
    o->transform().SetPosition(at);
    return o->AddComponent<NavMeshAgent>();
}

// Distance on the ground plane only, so a difference in height between agent and target doesn't
// count.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

TEST(NavMeshAgent, WalksRoundTheFenceAndStopsWithinStoppingDistance) {
    // Each call builds a world of its own, so nothing carries over from the first walk to the
    // second.
    auto run = []() -> glm::vec3 {
        NavMeshAgent* agent = nullptr;
        navtest::World w(navtest::FencedField(), [&](Scene& s) {
            agent = Spawn(s, "Walker", navtest::kSouth);
            agent->speed = 6.f;
            agent->acceleration = 20.f;
            agent->angularSpeed = 720.f;
            agent->stoppingDistance = 1.f;
        });
        EXPECT_TRUE(agent->isOnNavMesh());
        EXPECT_FALSE(agent->hasPath());
        EXPECT_TRUE(agent->SetDestination(navtest::kNorth));
        EXPECT_TRUE(agent->pathPending());
        // The route isn't known yet, so the distance left is infinite rather than zero, which
        // would read as arrived.
        EXPECT_TRUE(std::isinf(agent->remainingDistance()));

        w.Run(1.f);
        EXPECT_TRUE(agent->hasPath());
        // The straight line is 10 m but the fence blocks it. Round its end at x = 10 the way is
        // about 2 * sqrt(125) = 22 m, of which one second at 6 m/s covers less than 6.
        EXPECT_GT(agent->remainingDistance(), 10.f);
        const glm::vec3 v = agent->velocity();
        EXPECT_GT(glm::length(v), 3.f);
        EXPECT_GT(v.x, 0.f);  // heading for the east end
        // The cosine between facing and travel; the floor of 1e-6 keeps a standing agent from
        // causing a division by zero.
        EXPECT_GT(glm::dot(agent->transform().forward(), v) / glm::max(glm::length(v), 1e-6f), 0.95f);

        const float timeScale = Time::Current().timeScale;
        Time::Current().timeScale = 0.f;
        const glm::vec3 paused = agent->transform().position();
        w.Run(0.5f);
        // Exact equality: frames still run at time scale 0, yet they must not move the agent at
        // all.
        EXPECT_EQ(agent->transform().position(), paused);
        Time::Current().timeScale = timeScale;

        w.Run(6.f);
        const glm::vec3 end = agent->transform().position();
        // Arriving doesn't clear the path; the agent stands within its stopping distance and still
        // has it.
        EXPECT_TRUE(agent->hasPath());
        EXPECT_FALSE(agent->pathPending());
        EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
        EXPECT_LE(Flat(end, navtest::kNorth), 1.05f);
        EXPECT_GT(Flat(end, navtest::kNorth), 0.3f);  // braked at the distance, not at the point
        EXPECT_LE(agent->remainingDistance(), 1.05f);
        EXPECT_LT(glm::length(agent->velocity()), 0.05f);
        return end;
    };
    const glm::vec3 first = run();
    EXPECT_EQ(run(), first);  // same inputs, same walk
}

TEST(NavMeshAgent, PlacementDisablingAndCapacity) {
    struct {
        const char* what;
        glm::vec3 start;
        bool onMesh;
    } cases[] = {
        {"open ground", {5.f, 0.f, -5.f}, true},
        {"against the fence, off the eroded edge", {5.f, 0.f, -0.2f}, true},
        {"on the building roof", {-10.f, 3.f, 10.f}, false},
        {"outside the field", {60.f, 0.f, 60.f}, false},
    };
    std::vector<NavMeshAgent*> placed, crowd;
    NavMeshAgent *walker = nullptr, *parked = nullptr;
    navtest::World w(navtest::FencedField(), [&](Scene& s) {
        // Two starts are off the mesh: the roof is at y = 3, and x = 60 is far beyond the field's
        // edge at 20.
        for (const auto& c : cases) placed.push_back(Spawn(s, c.what, c.start));
        walker = Spawn(s, "Walker", {-6.f, 0.f, -15.f});
        parked = Spawn(s, "Parked", {-3.f, 0.f, -15.f});
        // Shoulder to shoulder in the north-east quarter: more than the first crowd holds.
        for (int i = 0; i < 300; ++i)
            crowd.push_back(
                Spawn(s, "Crowd", {1.f + static_cast<float>(i % 18), 0.f, 2.f + static_cast<float>(i / 18)}));
    });
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(placed[i]->isOnNavMesh(), c.onMesh) << c.what;
        // An agent off the mesh refuses a destination and stays exactly where it was spawned,
        // while one beside the fence is moved onto the mesh.
        EXPECT_EQ(placed[i]->SetDestination({5.f, 0.f, -10.f}), c.onMesh) << c.what;
        if (c.onMesh) EXPECT_TRUE(w.nav.mesh().IsOnMesh(placed[i]->transform().position())) << c.what;
        else EXPECT_EQ(placed[i]->transform().position(), c.start) << c.what;
    }
    int onMesh = 0;
    for (auto* a : crowd) onMesh += a->isOnNavMesh();
    EXPECT_EQ(onMesh, 300);
    // The six besides the crowd are the four placed agents, the walker and the parked one.
    EXPECT_GE(w.nav.agentCapacity(), 300 + 6);

    ASSERT_TRUE(walker->SetDestination({-6.f, 0.f, -4.f}));
    ASSERT_TRUE(parked->SetDestination({-3.f, 0.f, -4.f}));
    // Disabled while it has a destination, so the checks after enabling can tell that the path was
    // dropped.
    parked->SetEnabled(false);
    const glm::vec3 parkedAt = parked->transform().position();
    EXPECT_FALSE(parked->isOnNavMesh());
    EXPECT_FALSE(parked->SetDestination({-3.f, 0.f, -4.f}));
    w.Run(2.f);
    EXPECT_EQ(parked->transform().position(), parkedAt);
    EXPECT_GT(glm::distance(walker->transform().position(), glm::vec3(-6.f, 0.f, -15.f)), 3.f);

    parked->SetEnabled(true);
    EXPECT_TRUE(parked->isOnNavMesh());
    EXPECT_FALSE(parked->hasPath());  // the path went with the disabling
    EXPECT_TRUE(parked->SetDestination({-3.f, 0.f, -4.f}));
    w.Run(1.f);
    EXPECT_GT(glm::distance(parked->transform().position(), parkedAt), 1.f);

    // Moving the Transform from game code, and warping, put the agent there.
    walker->transform().SetPosition({8.f, 0.f, -10.f});
    // Six frames, in which the walker may go on walking, hence the 1 m of slack. Unlike Warp
    // below, setting the position keeps the path.
    w.Run(0.1f);
    EXPECT_LT(Flat(walker->transform().position(), {8.f, 0.f, -10.f}), 1.f);
    EXPECT_TRUE(walker->hasPath());
    EXPECT_TRUE(walker->Warp({12.f, 0.f, -12.f}));
    EXPECT_FALSE(walker->hasPath());
    // A warp to a point without mesh fails and also takes the agent off the mesh, so it doesn't
    // simply stay where it was.
    EXPECT_FALSE(walker->Warp({60.f, 0.f, 60.f}));
    EXPECT_FALSE(walker->isOnNavMesh());
}
