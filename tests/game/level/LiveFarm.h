#pragma once
// The whole farm scene as the game builds it, live with physics, navigation and tweens on a memory
// store, for the level's tests and benchmarks. The nav mesh is built afresh, not read from the
// disk cache, so every run measures and checks the same thing.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "game/scenes/GameContent.h"
#include "game/core/SaveData.h"
#include "game/scenes/FarmWorld.h"
#include "tests/game/ShippedContent.h"

namespace leveltest {

struct LiveFarm {
    hf::CaptureLogSink log;  // also keeps the game's diagnostic lines off the output
    hf::MemoryPreferenceStore store;
    hf::Runtime rt;
    hf::PhysicsWorld physics;
    hf::NavigationSystem nav;
    hf::TweenSystem tweens;
    hf::Scene* scene = nullptr;

    LiveFarm() {
        SaveData::Use(store);
        GameContent::Set(gametest::Content());
        nav.mesh().SetCacheDirectory({});
        rt.AddSystem(&physics);
        rt.AddSystem(&nav);
        rt.AddSystem(&tweens);
        rt.scenes().Register("Farm", {FarmWorld::Build});
        rt.scenes().LoadScene("Farm");
        rt.Frame(0.f);
        scene = rt.scenes().ActiveScene();
    }
};

}  // namespace leveltest
