/*
 * Runs the opening battle as a chain of groups driven by deaths. Start subscribes and opens group
 * 0; each death reaches KillZombie, which lowers the counter and removes the zombie from curwave.
 * When curwave is empty, CheckGroup opens the next group or ends the battle.
 */
#include "game/zombies/FirstWaveZombie.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/player/InventoryManager.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/weapons/WeaponManager.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/FirstWaveData.h"

#include <algorithm>

void FirstWaveZombie::Start() {
    // Only a new game opens with the battle.
    if (SaveData::Has("progress")) return;
    deadSub_ = Enemy::onDeadZombie.Subscribe([this](Enemy* enemy) { KillZombie(enemy); });
    onClearZombie.Raise();
    wavenumber = 0;
    if (auto* m = protectMessage.Get()) m->SetActive(true);
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onWaveStart.Raise(0);
    StartGroup(0);
}

void FirstWaveZombie::StartGroup(int index) {
    // The index must lie within waveObjects; Start relies on there being at least one group.
    FirstWaveData* group = waveObjects[static_cast<std::size_t>(index)].Get();
    curwave.clear();
    if (!group) return;
    group->gameObject().SetActive(true);
    curwave = group->enemies;
    for (auto& h : curwave)
        if (Enemy* e = h.Get()) {
            // Enabled before Setup: with wasSetUp_ already true, OnEnable would start a second
            // patrol timer.
            e->gameObject().SetActive(true);
            e->Setup(Xhealth, Xdamage, AngryTime);
        }
}

void FirstWaveZombie::KillZombie(Enemy* enemy) {
    --maxCount;
    if (auto* t = protectText.Get()) t->text = hf::Format(CounterPattern, maxCount);
    std::erase_if(curwave, [enemy](const hf::Handle<Enemy>& h) { return h.Get() == enemy; });
    // The counter falls by one per death, so it meets zero once: starting at 11, on the eleventh
    // kill.
    if (maxCount == 0)
        if (auto* weapons = WeaponManager::Instance()) weapons->RemoveEducationAKM();
    CheckGroup();
}

void FirstWaveZombie::CheckGroup() {
    if (!curwave.empty()) return;
    ++wavenumber;
    if (wavenumber < static_cast<int>(waveObjects.size())) {
        StartGroup(wavenumber);
        if (wavenumber == 1)
            if (auto* inventory = InventoryManager::Instance()) inventory->AddAkmForEducation();
        return;
    }
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onWaveFinish.Raise(0);
    onFinishFirstWave.Raise();
    if (auto* m = protectMessage.Get()) m->SetActive(false);
    if (auto* m = welldoneMessage.Get()) m->SetActive(true);
    // Later deaths no longer reach KillZombie, so the battle cannot finish twice.
    deadSub_.Reset();
}
