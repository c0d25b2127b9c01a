// One shot's ray resolution in the farm with 200 zombies: the weapon's own attacker casting the
// camera ray through the screen centre (every hit, sorted, each zombie collider damaged as body
// or head), against the same ray cast through the engine for all hits, and a bare closest-hit ray
// cast made on Bullet directly, in the same world. The camera is aimed at the chest or the head
// of a different zombie for each of 64 shots in turn, from 10 m, as the view follows the mouse;
// all three turn it (and the crosshair takes the new view) before each cast, so they differ only
// in what comes after. The rays go on through whatever stands behind. Frames do not run while
// shots are timed: the world stands still.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/CrosshairProbe.h"
#include "game/core/pool/ObjectPool.h"
#include "game/scenes/GameContent.h"
#include "game/level/FarmLevel.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponAttacker.h"
#include "game/weapons/WeaponModel.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyHealth.h"
#include "game/zombies/ZombieTemplates.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/zombies/StandInPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int kZombies = 200;
constexpr int kAims = 64;
constexpr float kFrame = 1.f / 60.f;
constexpr float kAimDistance = 10.f;  // m from the camera to the zombie it is aimed at
constexpr float kEyeHeight = 1.7f;     // m
// Enough hit points that no zombie dies in a run, so every shot meets the same world.
constexpr float kToughness = 1e5f;

using gametest::Content;

struct Aim {
    glm::vec3 eye, target;
};

// The farm level, the horde scattered over the yard, the player far from it holding a rifle of
// the content (its attacker takes no hit effects: spawning them is the pool's cost, not the
// ray's), and a camera.
class Farm {
public:
    static Farm& Get() {
        static Farm farm;
        return farm;
    }
    hf::PhysicsBackend& backend() { return physics_.backend(); }
    WeaponAttacker& attacker() { return *attacker_; }
    float distance() const { return model_->shootDistance; }
    // Turns the camera as the player's view would be for the i-th shot.
    void Point(std::size_t i) {
        camera_->transform().SetPosition(aims_[i].eye);
        camera_->transform().LookAt(aims_[i].target);
        crosshair_->Take();
    }
    hf::Ray CentreRay() { return crosshair_->View()->ray; }
    int Dead() const {
        int dead = 0;
        for (const Enemy* e : horde_) dead += e->isDead;
        return dead;
    }
    long hits = 0;  // zombie colliders damaged since the count was last reset

private:
    Farm() {
        hf::Random::InitState(11u);
        GameContent::Set(Content());
        ZombieTemplates::Register(Content().zombies);
        runtime_.AddSystem(&physics_);
        runtime_.AddSystem(&navigation_);
        navigation_.mesh().SetCacheDirectory({});
        runtime_.scenes().Register("Farm", {[this](hf::Scene& s) { Build(s); }});
        runtime_.scenes().LoadScene("Farm");
        runtime_.Frame(0.f);

        const auto& data = Content().zombies;
        for (int i = 0; i < kZombies; ++i) {
            const ZombieKind& kind = *data.Kind(data.enemyTemplates[static_cast<std::size_t>(i) % data.enemyTemplates.size()]);
            Enemy* e = pool_->Get<Enemy>(*hf::Resources::FindTemplate(ZombieTemplates::PathOf(kind)), nullptr, true);
            glm::vec3 p{hf::Random::Range(-40.f, 40.f), 0.f, hf::Random::Range(-40.f, 20.f)};
            hf::NavMeshHit hit;
            if (navigation_.mesh().SamplePosition(p, 3.f, hit)) p = hit.position;
            e->transform().SetPosition(p);
            e->Setup(kToughness, 1.f, 1000.f);
            horde_.push_back(e);
        }
        // Past the zombies' first second, when their colliders come on.
        for (int i = 0; i < 90; ++i) runtime_.Frame(kFrame);

        for (Enemy* e : horde_) subscriptions_.push_back(e->health()->onNewHealth.Subscribe([this](float) { ++hits; }));
        for (int i = 0; i < kAims; ++i) {
            const EnemyHealth& health = *horde_[static_cast<std::size_t>(i * 3 % kZombies)]->health();
            const hf::Collider* part = i % 2 && health.headCollider ? health.headCollider : health.capsuleCollider;
            const glm::vec3 target = part->transform().TransformPoint(part->Shape().center);
            const float a = hf::Random::Range(0.f, 6.2831853f);
            const glm::vec3 eye{target.x + kAimDistance * std::sin(a), kEyeHeight, target.z + kAimDistance * std::cos(a)};
            aims_.push_back({eye, target});
        }
    }

    void Build(hf::Scene& s) {
        FarmLevel::Build(s, Content().farm);
        pool_ = s.CreateGameObject("Pool")->AddComponent<Develop::Utils::Pool::ObjectPool>();
        s.services().BindInstance(pool_);

        auto* player = zombietest::BuildStandInPlayer(s, {0.f, 0.f, 55.f});
        crosshair_ = player->AddComponent<CrosshairProbe>();

        auto* gun = s.CreateGameObject("AKM", &player->transform());
        model_ = gun->AddComponent<WeaponModel>();
        model_->weaponData = Content().weapons.Of(WeaponName::AKM);
        auto* weapon = gun->AddComponent<Weapon>();
        weapon->weaponModel = model_;
        attacker_ = gun->AddComponent<WeaponAttacker>();
        attacker_->weapon = weapon;
        attacker_->shootLine = model_->weaponData.shootLine;

        auto* view = s.CreateGameObject("Main Camera");
        view->tag = "MainCamera";
        camera_ = view->AddComponent<hf::Camera>();
    }

    hf::Runtime runtime_;
    hf::PhysicsWorld physics_;
    hf::NavigationSystem navigation_;
    Develop::Utils::Pool::ObjectPool* pool_ = nullptr;
    WeaponModel* model_ = nullptr;
    WeaponAttacker* attacker_ = nullptr;
    hf::Camera* camera_ = nullptr;
    CrosshairProbe* crosshair_ = nullptr;
    std::vector<Enemy*> horde_;
    std::vector<Aim> aims_;
    std::vector<hf::Subscription> subscriptions_;
};

double g_bareSeconds = 0.0;  // per ray, from the bare Bullet run

template <typename Body>
double Timed(benchmark::State& state, Body body) {
    const auto start = std::chrono::steady_clock::now();
    std::size_t i = 0;
    for (auto _ : state) body(i++ % kAims);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(state.iterations());
}

void BM_ShotRay_BareBullet(benchmark::State& state) {
    Farm& farm = Farm::Get();
    const btCollisionWorld& world = farm.backend().world;
    long hits = 0;
    g_bareSeconds = Timed(state, [&](std::size_t i) {
        farm.Point(i);
        const hf::Ray r = farm.CentreRay();
        const btVector3 from = hf::ToBt(r.origin), to = hf::ToBt(r.origin + r.direction * farm.distance());
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        cb.m_collisionFilterGroup = hf::filter::kQuery;
        world.rayTest(from, to, cb);
        hits += cb.hasHit();
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
    });
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShotRay_BareBullet);

void BM_ShotRay_EngineRaycastAll(benchmark::State& state) {
    Farm& farm = Farm::Get();
    std::size_t hits = 0;
    Timed(state, [&](std::size_t i) {
        farm.Point(i);
        const hf::Ray r = farm.CentreRay();
        hits += hf::Physics::RaycastAll(r.origin, r.direction, farm.distance(), hf::kAllLayers, hf::QueryTriggerInteraction::Ignore)
                    .size();
    });
    state.counters["hits/ray"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShotRay_EngineRaycastAll);

void BM_ShotRay_WeaponAttacker(benchmark::State& state) {
    Farm& farm = Farm::Get();
    farm.hits = 0;
    const double shot = Timed(state, [&](std::size_t i) {
        farm.Point(i);
        farm.attacker().Shoot(30);
    });
    state.counters["zombie_hits/shot"] = static_cast<double>(farm.hits) / static_cast<double>(state.iterations());
    if (g_bareSeconds > 0.0) state.counters["shot_per_bare_ray"] = shot / g_bareSeconds;
    if (farm.Dead() > 0) state.SkipWithError("a zombie died: later shots met another world");
}
BENCHMARK(BM_ShotRay_WeaponAttacker);

}  // namespace
