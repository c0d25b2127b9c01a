// Fixed steps with trigger dispatch: a player controller walking a loop through 200 pickup
// volumes, and the same with 200 zombies, each a kinematic body with a capsule and an attack
// trigger, all moving every step.
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace hf;

// Trigger callbacks are tallied while a scene of 200 volumes or zombies is stepped under a walking
// player. The player and the 200 objects carry a Counter, and all of them add to the one total in
// Loop, which must outlive them. Loop's constructor builds the scene and runs a first fixed step;
// after that each Step moves things and then runs one frame. Run times those steps and divides the
// total by their number.
class Counter final : public Component {
public:
    explicit Counter(long& calls) : calls_(calls) {}
    void OnTriggerEnter(Collider&) override { ++calls_; }
    void OnTriggerStay(Collider&) override { ++calls_; }
    void OnTriggerExit(Collider&) override { ++calls_; }

private:
    long& calls_;
};

class Loop {
public:
    explicit Loop(bool zombies) {
        runtime_.AddSystem(&world_);
        runtime_.scenes().Register("Loop", {[](Scene&) {}});
        runtime_.scenes().LoadScene("Loop");
        runtime_.Frame(0.f);
        Scene& scene = *runtime_.scenes().ActiveScene();
        Random::InitState(11);
        GameObject* ground = scene.CreateGameObject("ground");
        ground->transform().localPosition = {0, -0.5f, 0};
        ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
        GameObject* player = scene.CreateGameObject("player");
        player->tag = "Player";
        player->transform().localPosition = {20, 0, 0};
        player->AddComponent<Counter>(calls);
        controller_ = player->AddComponent<CharacterController>();
        controller_->center = {0, 1, 0};
        for (int i = 0; i < 200; ++i) {
            // Half of them on the player's loop, the rest scattered.
            const float a = 6.2831853f * float(i) / 200.f;
            // Odd entries sit on the 20 m circle, 100 of them about 1.26 m apart along it, so the
            // player keeps entering and leaving volumes.
            const glm::vec3 at = i % 2 ? glm::vec3(20 * std::cos(a), 0, 20 * std::sin(a))
                                       : glm::vec3(Random::Range(-45.f, 45.f), 0, Random::Range(-45.f, 45.f));
            GameObject* go = scene.CreateGameObject(zombies ? "zombie" : "pickup");
            go->transform().localPosition = at;
            go->AddComponent<Counter>(calls);
            if (zombies) {
                auto* body = go->AddComponent<CapsuleCollider>();
                body->center = {0, 0.9f, 0};
                body->height = 1.8f;
                body->radius = 0.35f;
                // Kinematic, because Step places the zombies through their transforms and not by
                // forces.
                go->AddComponent<Rigidbody>()->isKinematic = true;
                GameObject* reach = scene.CreateGameObject("attack", &go->transform());
                auto* zone = reach->AddComponent<SphereCollider>();
                zone->isTrigger = true;
                // The sphere reaches from the zombie's axis to 1.6 m in front of it. Its child
                // object has no Counter of its own; the zombie above it does.
                zone->center = {0, 1, 0.8f};
                zone->radius = 0.8f;
                zombies_.push_back(go);
            } else {
                auto* volume = go->AddComponent<SphereCollider>();
                volume->isTrigger = true;
                volume->center = {0, 0.5f, 0};
            }
        }
        runtime_.Frame(Time::Current().fixedDeltaTime);
    }

    void Step() {
        ++frame_;
        const float a = 0.01f * float(frame_);
        // Steps of 0.2 m that turn by 0.01 rad trace a circle of 0.2 / 0.01 = 20 m radius, the one
        // the odd objects stand on, in about 628 steps if nothing blocks the way. Changing either
        // number moves the player off it. The small downward part, 0.01 m a step, presses the
        // controller to the ground.
        controller_->Move(glm::vec3(-std::sin(a), -0.05f, std::cos(a)) * 0.2f);
        for (std::size_t i = 0; i < zombies_.size(); ++i) {
            // The index shifts the heading by 1 rad per zombie, so they don't move in step. Each
            // circles with a radius of 0.03 / 0.01 = 3 m and stays near its start however long the
            // run is. With pickups the list is empty.
            const float w = a + float(i);
            zombies_[i]->transform().localPosition += glm::vec3(std::cos(w), 0, std::sin(w)) * 0.03f;
        }
        runtime_.Frame(Time::Current().fixedDeltaTime);
    }

    // Declared before the runtime, so it is destroyed after it and the Counters' references stay
    // valid during teardown.
    long calls = 0;

private:
    Runtime runtime_;
    PhysicsWorld world_;
    CharacterController* controller_ = nullptr;
    std::vector<GameObject*> zombies_;
    int frame_ = 0;
};

void Run(benchmark::State& state, bool zombies) {
    // A fresh scene for each run, so the walk starts at the same point and the total at zero.
    Loop loop(zombies);
    for (auto _ : state) loop.Step();
    state.counters["trigger calls/step"] = double(loop.calls) / double(state.iterations());
}

void BM_TriggerStep_PickupVolumes(benchmark::State& state) { Run(state, false); }
void BM_TriggerStep_MovingZombies(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_TriggerStep_PickupVolumes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStep_MovingZombies)->Unit(benchmark::kMicrosecond);

}  // namespace
