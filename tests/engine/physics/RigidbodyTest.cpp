/*
 * Drives rigid bodies over a ground slab and checks where they end up and how fast they move. The
 * fixture adds the ground, and its tests build bodies, advance fixed steps and compare positions
 * and velocities with hand-worked values. The last test leaves the fixture aside: it runs one
 * scripted scene twice, in a fresh runtime and world each time, and expects identical floats.
 */
#include "PhysicsFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <vector>

using namespace hf;

namespace {

class Rigidbodies : public test::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // A unit box centred at y = -0.5 has its top at y = 0, so a ball or box of height 1 rests
        // with its centre at 0.5.
        Make<BoxCollider>("ground", {0, -0.5f, 0})->transform().localScale = {40, 1, 40};
    }
    Rigidbody* Ball(const glm::vec3& at) {
        GameObject* go = Object("ball", at);
        go->AddComponent<SphereCollider>();
        return go->AddComponent<Rigidbody>();
    }
};

TEST_F(Rigidbodies, FallsRestsAndSwitchesKinematicAtRunTime) {
    Rigidbody* ball = Ball({0, 3, 0});
    Transform& t = ball->transform();
    Step(100);
    EXPECT_NEAR(t.position().y, 0.5f, 0.02f);  // resting on the ground
    EXPECT_NEAR(ball->velocity().y, 0.f, 0.05f);

    ball->isKinematic = true;
    t.localPosition = {0, 3, 0};
    Step(25);
    EXPECT_EQ(t.position(), glm::vec3(0, 3, 0));  // held where its Transform puts it
    t.localPosition = {1, 3, 0};
    Step();
    // Moving 1 m within one 0.02 s step gives 1 / 0.02 = 50 m/s.
    EXPECT_NEAR(ball->velocity().x, 1.f / Time::Current().fixedDeltaTime, 1e-2f);  // derived from the move

    ball->isKinematic = false;
    // Clears the 50 m/s left by the kinematic move; otherwise the ball would fly off along x and
    // the last check would fail.
    ball->SetVelocity({0, 0, 0});
    Step(10);
    EXPECT_LT(t.position().y, 2.9f);
    EXPECT_LT(ball->velocity().y, -1.f);
    EXPECT_NEAR(t.position().x, 1.f, 1e-3f);
}

TEST_F(Rigidbodies, ForcesImpulsesAndGravitySwitch) {
    Rigidbody* ball = Ball({0, 5, 0});
    ball->mass = 2.f;
    ball->useGravity = false;
    Step();
    EXPECT_EQ(ball->transform().position(), glm::vec3(0, 5, 0));
    ball->AddImpulse({4, 0, 0});  // 4 N s on 2 kg
    EXPECT_NEAR(ball->velocity().x, 2.f, 1e-4f);
    // Gains 100 / 2 * 0.02 = 1 m/s along z, but only once a step runs, whereas the impulse showed
    // at once.
    ball->AddForce({0, 0, 100});  // 100 N on 2 kg for one 0.02 s step
    Step();
    EXPECT_NEAR(ball->velocity().z, 1.f, 1e-4f);
    Step();
    EXPECT_NEAR(ball->velocity().z, 1.f, 1e-4f);  // forces last one step
    EXPECT_EQ(ball->transform().position().y, 5.f);
}

TEST_F(Rigidbodies, KinematicBodyPushesDynamicOne) {
    GameObject* pusher = Object("pusher", {-2, 0.5f, 0});
    pusher->AddComponent<BoxCollider>();
    pusher->AddComponent<Rigidbody>()->isKinematic = true;
    Rigidbody* crate = Object("crate", {0, 0.5f, 0})->AddComponent<Rigidbody>();
    crate->gameObject().AddComponent<BoxCollider>();
    Step(10);
    const float before = crate->transform().position().x;
    for (int i = 0; i < 50; ++i) {
        // The pusher travels 50 * 0.04 = 2 m, taking its front face from -1.5 to 0.5, while the
        // crate's near face starts at -0.5, so the crate has to give way by about 1 m.
        pusher->transform().localPosition.x += 0.04f;
        Step();
    }
    EXPECT_GT(crate->transform().position().x, before + 0.5f);
    EXPECT_GT(crate->transform().position().x - pusher->transform().position().x, 0.9f);  // never pushed through
}

std::vector<float> Replay() {
    Runtime rt;
    PhysicsWorld world;
    rt.AddSystem(&world);
    rt.scenes().Register("R", {[](Scene&) {}});
    rt.scenes().LoadScene("R");
    // A frame of no length completes the load, so that ActiveScene() has a scene to dereference.
    rt.Frame(0.f);
    Scene& scene = *rt.scenes().ActiveScene();
    scene.CreateGameObject("ground")->AddComponent<BoxCollider>()->size = {40, 1, 40};
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 6; ++i) {
        GameObject* go = scene.CreateGameObject("ball");
        go->transform().localPosition = {0.3f * float(i % 2), 1.f + 1.1f * float(i), 0.2f * float(i % 3)};
        go->AddComponent<SphereCollider>();
        balls.push_back(go->AddComponent<Rigidbody>());
    }
    GameObject* player = scene.CreateGameObject("player");
    player->transform().localPosition = {-4, 0.5f, 0};
    auto* cc = player->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    std::vector<float> out;
    for (int f = 0; f < 240; ++f) {
        cc->Move({0.05f, -0.1f, 0.01f});
        rt.Frame(1.f / 60.f);
        for (auto* b : balls) {
            const glm::vec3 p = b->transform().position();
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        const glm::vec3 p = player->transform().position();
        // 240 frames of 7 positions give 5040 floats.
        out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameBits) {
    const std::vector<float> first = Replay();
    // Compared element by element with no tolerance, so the smallest drift between the runs fails.
    EXPECT_EQ(first, Replay());
}

}  // namespace
