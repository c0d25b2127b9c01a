#pragma once
// A small live level for the zombie tests: a 60 m square field with navigation and physics, a
// player standing on it, the shared pool, and the zombie templates of the real content.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "game/scenes/GameContent.h"
#include "game/core/SaveData.h"
#include "game/core/pool/ObjectPool.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyHealth.h"
#include "game/zombies/EnemyLastPointSaver.h"
#include "game/zombies/ZombieTemplates.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/zombies/StandInPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zombietest {

inline constexpr float kFrame = 1.f / 60.f;
inline constexpr float kField = 60.f;  // m, the square's side, centred on the origin

using gametest::Content;

struct ZombieWorld {
    hf::CaptureLogSink log;
    hf::MemoryPreferenceStore store;
    hf::Runtime rt;
    hf::PhysicsWorld physics;
    hf::NavigationSystem nav;
    hf::Scene* scene = nullptr;
    hf::GameObject* player = nullptr;
    Develop::Utils::Pool::ObjectPool* pool = nullptr;

    // `build` adds to the scene before it goes live.
    explicit ZombieWorld(const std::function<void(hf::Scene&)>& build = {}, glm::vec3 playerAt = {0.f, 0.f, 0.f}) {
        hf::Random::InitState(11u);
        SaveData::Use(store);
        GameContent::Set(Content());
        EnemyLastPointSaver::SetLastPoint(glm::vec3(0.f));
        ZombieTemplates::Register(Content().zombies);
        rt.AddSystem(&physics);
        rt.AddSystem(&nav);
        nav.mesh().SetCacheDirectory({});
        hf::NavMeshSourceGeometry ground;
        ground.AddGroundQuad({0.f, 0.f, 0.f}, {kField, kField});
        EXPECT_TRUE(nav.mesh().Build(ground));
        rt.scenes().Register("Z", {[this, build, playerAt](hf::Scene& s) {
            auto* floor = s.CreateGameObject("Ground")->AddComponent<hf::BoxCollider>();
            floor->center = {0.f, -0.5f, 0.f};
            floor->size = {kField, 1.f, kField};
            player = BuildStandInPlayer(s, playerAt);
            pool = s.CreateGameObject("Pool")->AddComponent<Develop::Utils::Pool::ObjectPool>();
            s.services().BindInstance(pool);
            if (build) build(s);
        }});
        rt.scenes().LoadScene("Z");
        rt.Frame(0.f);
        scene = rt.scenes().ActiveScene();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kFrame);
    }
    void Run(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }
    // Frames until `done` holds, at most `seconds`; false when it never did.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (done()) return true;
            rt.Frame(kFrame);
        }
        return done();
    }

    static const hf::Template& TemplateOf(const std::string& kind) {
        const ZombieKind* k = Content().zombies.Kind(kind);
        EXPECT_NE(k, nullptr) << kind;
        return *hf::Resources::FindTemplate(ZombieTemplates::PathOf(*k));
    }

    // A zombie of `kind` from the pool, standing at `at`, set up as a spawner would.
    Enemy* Spawn(const std::string& kind, glm::vec3 at, float Xhealth = 1.f, float Xdamage = 1.f, float angryTime = 180.f) {
        Enemy* e = pool->Get<Enemy>(TemplateOf(kind), nullptr, true);
        e->transform().SetPosition(at);
        e->Setup(Xhealth, Xdamage, angryTime);
        return e;
    }

    void MovePlayer(glm::vec3 to) { player->transform().SetPosition(to); }
    float Distance(const Enemy& e) const { return glm::distance(e.transform().position(), player->transform().position()); }
    static std::string Behaviour(const Enemy& e) { return e.BehaviourName(); }
};

}  // namespace zombietest
