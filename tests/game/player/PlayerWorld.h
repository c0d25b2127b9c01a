#pragma once
// A small live farm for the player's and the arsenal's tests: ground, the real player with its
// arsenal and carried vegetables, a camera looking north over its shoulder, the save, money and
// settings managers, the player's HUD and the drop maker, with physics and tweens running.
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/GameContent.h"
#include "game/core/CreativeManager.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/economy/MoneyManager.h"
#include "game/player/CameraShake.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/scenes/ArsenalBuilder.h"
#include "tests/game/ShippedContent.h"

#include <cmath>
#include <functional>
#include <string>

namespace playertest {

inline const glm::vec3 kCamera{0.f, 1.6f, -3.f};  // looks along +z, over the player at the origin

using gametest::Content;

struct PlayerWorld {
    hf::CaptureLogSink log;  // also keeps the game's diagnostic lines off the test output
    hf::MemoryPreferenceStore store;
    hf::Runtime rt;
    hf::PhysicsWorld physics;
    hf::TweenSystem tweens;
    hf::Scene* scene = nullptr;
    hf::GameObject* player = nullptr;

    // `prepare` edits the store before the scene loads (a saved game, the tutorial's keys).
    explicit PlayerWorld(const std::function<void(hf::MemoryPreferenceStore&)>& prepare = {}) {
        SaveData::Use(store);
        if (prepare) prepare(store);
        GameContent::Set(Content());
        rt.AddSystem(&physics);
        rt.AddSystem(&tweens);
        rt.scenes().Register("Farm", {[this](hf::Scene& s) { Build(s); }});
        rt.scenes().LoadScene("Farm");
        rt.Frame(0.f);
        scene = rt.scenes().ActiveScene();
        player = scene->Find("Player");
    }

    void Build(hf::Scene& s) {
        auto* ground = s.CreateGameObject("Ground");
        auto* box = ground->AddComponent<hf::BoxCollider>();
        box->center = {0.f, -0.5f, 0.f};
        box->size = {100.f, 1.f, 100.f};
        PlayerBuilder::BuildPlayer(s, Content(), {0.f, 0.f, 0.f}, 0.f);
        Arsenal::BuildDrops(s, Content().weapons);
        auto* camera = s.CreateGameObject("MainCamera");
        camera->tag = "MainCamera";
        camera->transform().localPosition = kCamera;
        camera->AddComponent<hf::Camera>();
        camera->AddComponent<CameraShake>()->Configure(Content().player.cameraShake);
        s.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
        s.CreateGameObject("MoneyManager")->AddComponent<MoneyManager>();
        auto* creative = s.CreateGameObject("CreativeManager")->AddComponent<Managers::CreativeManager>();
        creative->_redBloodColor = Content().weapons.effects.blood.red;
        creative->_greenBloodColor = Content().weapons.effects.blood.green;
        auto* hud = s.CreateGameObject("HUD");
        hud->AddComponent<hf::Canvas>();
        PlayerBuilder::BuildHud(s, hud->transform(), Content());
    }

    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) {
            rt.Frame(dt);
            hf::Input::BeginFrame();
        }
    }
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.f))); }
    void Tap(hf::Key key) {
        hf::Input::SetKey(key, true);
        Frames(1);
        hf::Input::SetKey(key, false);
    }

    template <typename T>
    T* Find() const {
        return scene->FindObjectOfType<T>(true);
    }
    hf::GameObject* Named(const std::string& name) const { return scene->Find(name, true); }
};

}  // namespace playertest
