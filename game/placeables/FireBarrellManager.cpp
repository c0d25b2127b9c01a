/*
 * Ties the barrels to the game's events: nightfall lights them all, and the end of a wave or of
 * the first battle puts them all out.
 */
#include "game/placeables/FireBarrellManager.h"

#include "game/clock/DayNightManager.h"
#include "game/placeables/FireBarrell.h"
#include "game/zombies/FirstWaveZombie.h"
#include "game/zombies/ZombieManager.h"

void FireBarrellManager::Start() {
    subs_.push_back(DayNightManager::onNightIsComing.Subscribe([this](int) { LightAll(); }));
    subs_.push_back(ZombieManager::onWaveIsDestroyd.Subscribe([this] { PutOutAll(); }));
    subs_.push_back(FirstWaveZombie::onFinishFirstWave.Subscribe([this] { PutOutAll(); }));
    // Gives every barrel a known, unlit state at the start.
    PutOutAll();
}

// The callbacks capture this, so they must not outlive the component.
void FireBarrellManager::OnDestroy() { subs_.clear(); }

void FireBarrellManager::LightAll() {
    for (auto& b : fireBarrells)
        if (auto* barrel = b.Get()) barrel->Light();
}

void FireBarrellManager::PutOutAll() {
    for (auto& b : fireBarrells)
        if (auto* barrel = b.Get()) barrel->PutOut();
}
