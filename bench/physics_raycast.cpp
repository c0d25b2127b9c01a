// Ray casts through the engine against the same call made on Bullet directly, in one world: a
// 100 m field with 200 standing capsules (zombie bodies) and 60 pickup spheres (triggers).
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using namespace hf;

// One shared field of colliders and a fixed table of rays feed six benchmarks, so the engine and
// Bullet answer the same questions about the same world. Each benchmark hands a lambda to
// ClosestHits or AllHits, which pass it to HitsPerRay; that runs the timed loop and gives back the
// mean hits per ray, reported as a counter. Engine and Bullet runs of a pair can be compared by
// time, and the counter tells whether they found the same things.
struct Ray {
    glm::vec3 origin, direction;
};

constexpr float kRayLength = 60.f;
// Bit 8 only, matching the layer the capsules are given; ground and pickups keep their default
// layer.
constexpr std::uint32_t kBodies = 1u << 8;

class Field {
public:
    // Built on the first call and kept for the process, so repeated benchmark runs don't pay for
    // it again. Callers fetch it before their timed loop, which keeps the building out of the
    // figures.
    static Field& Get() {
        static Field field;
        return field;
    }
    PhysicsBackend& backend() { return world_.backend(); }
    const std::vector<Ray>& rays() const { return rays_; }

private:
    Field() {
        runtime_.AddSystem(&world_);
        runtime_.scenes().Register("Field", {[](Scene&) {}});
        runtime_.scenes().LoadScene("Field");
        // A frame of zero length runs between asking for the scene and reading ActiveScene, with
        // no game time passing.
        runtime_.Frame(0.f);
        Scene& scene = *runtime_.scenes().ActiveScene();
        // The fixed seed gives the same layout and rays in every process. Adding, removing or
        // reordering a draw below shifts all later ones and makes figures incomparable with
        // earlier runs.
        Random::InitState(7);
        GameObject* ground = scene.CreateGameObject("ground");
        // The box is 1 m thick and centred at -0.5, so its top lies at y = 0.
        ground->transform().localPosition = {0, -0.5f, 0};
        ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
        for (int i = 0; i < 200; ++i) {
            GameObject* zombie = scene.CreateGameObject("zombie");
            zombie->layer = 8;
            zombie->transform().localPosition = {Random::Range(-45.f, 45.f), 0, Random::Range(-45.f, 45.f)};
            auto* body = zombie->AddComponent<CapsuleCollider>();
            body->center = {0, 0.9f, 0};
            body->radius = 0.35f;
            body->height = 1.8f;
        }
        for (int i = 0; i < 60; ++i) {
            GameObject* pickup = scene.CreateGameObject("pickup");
            pickup->transform().localPosition = {Random::Range(-45.f, 45.f), 1.2f, Random::Range(-45.f, 45.f)};
            pickup->AddComponent<SphereCollider>()->isTrigger = true;
        }
        // One fixed step with everything in place, before any ray is cast against the world.
        runtime_.Frame(Time::Current().fixedDeltaTime);
        for (int i = 0; i < 1024; ++i) {
            const glm::vec3 origin{Random::Range(-40.f, 40.f), 1.2f, Random::Range(-40.f, 40.f)};
            const float a = Random::Range(0.f, 6.2831853f);
            // The slope of up to 0.05 lets some rays meet the ground: from 1.2 m up, the steepest
            // gets there after about 24 m, while one flatter than about 0.02 runs its 60 m without
            // touching it.
            rays_.push_back({origin, {std::sin(a), Random::Range(-0.05f, 0.05f), std::cos(a)}});
        }
    }
    Runtime runtime_;
    PhysicsWorld world_;
    std::vector<Ray> rays_;
};

btVector3 From(const Ray& r) { return ToBt(r.origin); }
// Bullet takes two end points where the engine takes a direction and a length. The stored
// direction can be slightly longer than 1 (about 1.00125 at the steepest), which without
// normalizing would put the end some 7 cm past 60 m.
btVector3 To(const Ray& r) { return ToBt(r.origin + glm::normalize(r.direction) * kRayLength); }

// Casts the field's rays in turn, one an iteration; `cast` returns how many hits its ray made.
template <typename Cast>
double HitsPerRay(benchmark::State& state, Cast cast) {
    const auto& rays = Field::Get().rays();
    std::size_t i = 0, hits = 0;
    // The mask wraps the index over the 1024 rays (1024 & 1023 is 0), so the table's size must
    // stay a power of two and match it. A closest-hit cast returns a bool, which adds 0 or 1.
    for (auto _ : state) hits += cast(rays[i++ & 1023]);
    return double(hits) / double(state.iterations());
}

template <typename Cast>
void ClosestHits(benchmark::State& state, Cast cast) {
    state.counters["hit%"] = 100.0 * HitsPerRay(state, cast);
}

template <typename Cast>
void AllHits(benchmark::State& state, Cast cast) {
    state.counters["hits/ray"] = HitsPerRay(state, cast);
}

const btCollisionWorld& BulletWorld() { return Field::Get().backend().world; }

void BM_Raycast_Engine(benchmark::State& state) {
    RaycastHit hit;
    ClosestHits(state, [&](const Ray& r) {
        const bool hitSomething = Physics::Raycast(r.origin, r.direction, kRayLength, hit, kBodies, QueryTriggerInteraction::Ignore);
        benchmark::DoNotOptimize(hit);
        return hitSomething;
    });
}

void BM_Raycast_Bullet(benchmark::State& state) {
    const btCollisionWorld& world = BulletWorld();
    ClosestHits(state, [&](const Ray& r) {
        // The same layer and trigger test the engine makes, read the same way.
        struct Closest : btCollisionWorld::ClosestRayResultCallback {
            using ClosestRayResultCallback::ClosestRayResultCallback;
            // Replaces Bullet's own group and mask test. The shift binds before the &, so layer 8
            // gives 256 >> 8 & 1 = 1 and passes, while layer 0 gives 256 & 1 = 0 and is skipped.
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                return o->hasContactResponse() && (kBodies >> PhysicsBackend::OwnerOf(o).layer & 1u);
            }
        } cb(From(r), To(r));
        world.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
        return cb.hasHit();
    });
}

void BM_Raycast_EngineAllLayers(benchmark::State& state) {
    RaycastHit hit;
    ClosestHits(state, [&](const Ray& r) {
        const bool hitSomething = Physics::Raycast(r.origin, r.direction, kRayLength, hit);
        benchmark::DoNotOptimize(hit);
        return hitSomething;
    });
}

void BM_Raycast_BulletUnfiltered(benchmark::State& state) {
    const btCollisionWorld& world = BulletWorld();
    ClosestHits(state, [&](const Ray& r) {
        btCollisionWorld::ClosestRayResultCallback cb(From(r), To(r));
        // Bullet's default test needs the callback's group in the object's mask as well as the
        // object's group in the callback's mask, so the group set here decides which objects the
        // ray may meet.
        cb.m_collisionFilterGroup = filter::kQuery;
        world.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
        return cb.hasHit();
    });
}

// Both sides keep their lists from ray to ray, as the game's aim does, and order the hits nearest
// first the same way: the difference is the wrapper's own.
void BM_RaycastAll_Engine(benchmark::State& state) {
    std::vector<RaycastHit> hits;
    AllHits(state, [&](const Ray& r) {
        Physics::RaycastAll(r.origin, r.direction, kRayLength, hits);
        return hits.size();
    });
}

void BM_RaycastAll_Bullet(benchmark::State& state) {
    const btCollisionWorld& world = BulletWorld();
    // The zero end points are placeholders, overwritten for each ray; the callback lives outside
    // the lambda so its arrays keep their memory.
    btCollisionWorld::AllHitsRayResultCallback cb(btVector3(0, 0, 0), btVector3(0, 0, 0));
    cb.m_collisionFilterGroup = filter::kQuery;
    std::vector<int> order;
    AllHits(state, [&](const Ray& r) {
        cb.m_rayFromWorld = From(r);
        cb.m_rayToWorld = To(r);
        // Bullet appends to these arrays and never empties them, so without the reset a ray would
        // also report the hits of those before it. resize(0) drops the entries but keeps the
        // capacity.
        cb.m_closestHitFraction = 1;
        cb.m_collisionObject = nullptr;
        cb.m_collisionObjects.resize(0);
        cb.m_hitFractions.resize(0);
        cb.m_hitNormalWorld.resize(0);
        cb.m_hitPointWorld.resize(0);
        world.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
        order.clear();
        for (int k = 0; k < cb.m_hitFractions.size(); ++k) order.push_back(k);
        // Insertion sort of indices, leaving the callback's parallel arrays untouched. Fractions
        // 0.6, 0.2, 0.4 turn the order 0, 1, 2 into 1, 2, 0; equal fractions keep the order Bullet
        // found them in.
        for (std::size_t i = 1; i < order.size(); ++i)
            for (std::size_t j = i; j > 0 && cb.m_hitFractions[order[j]] < cb.m_hitFractions[order[j - 1]]; --j)
                std::swap(order[j], order[j - 1]);
        benchmark::DoNotOptimize(order.data());
        return order.size();
    });
}

BENCHMARK(BM_Raycast_Engine);
BENCHMARK(BM_Raycast_Bullet);
BENCHMARK(BM_Raycast_EngineAllLayers);
BENCHMARK(BM_Raycast_BulletUnfiltered);
BENCHMARK(BM_RaycastAll_Engine);
BENCHMARK(BM_RaycastAll_Bullet);

}  // namespace
