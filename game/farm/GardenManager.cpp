/*
 * Drives the farm's beds from events raised elsewhere: a purchase plants one bed, a save regrows
 * the bought ones, night closes every bed, and the second day's morning or a destroyed wave opens
 * them. Awake collects the beds before Start subscribes, so the handlers find the list filled.
 * Save, Load and DeleteSave share one key per list position, which ties stored purchases to the
 * order of the children.
 */
#include "game/farm/GardenManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Services.h"
#include "game/audio/GameSounds.h"
#include "game/clock/DayNightManager.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/farm/GardenBed.h"
#include "game/farm/GardenBedMenu.h"
#include "game/zombies/ZombieManager.h"

void GardenManager::Inject(hf::Services& services) { services_ = &services; }

void GardenManager::Awake() {
    // One manager holds the claim; a second destroys its whole game object before it has collected
    // or registered anything.
    if (!Claim(this)) {
        hf::Destroy(&gameObject());
        return;
    }
    std::vector<GardenBed*> beds;
    gameObject().GetComponentsInChildren(beds, true);
    for (GardenBed* b : beds) gardenBeds.emplace_back(b);
    state_ = hf::DebugState("GardenManager", [this] {
        nlohmann::json list = nlohmann::json::array();
        for (std::size_t i = 0; i < gardenBeds.size(); ++i) {
            const GardenBed* b = gardenBeds[i].Get();
            // A dead bed is skipped but the count goes on, so "index" still matches the number in
            // Key.
            if (!b) continue;
            list.push_back({{"index", i},
                            {"crop", b->VegInfoData.nameGoods},
                            {"IsBought", b->IsBought},
                            {"vegetables", b->VegetablesStanding()},
                            {"seedlings", b->SeedlingsStanding()},
                            {"available", b->IsAvailable()}});
        }
        return nlohmann::json{{"beds", list}};
    });
}

void GardenManager::Start() {
    buySub_ = GardenBedMenu::onBuy.Subscribe([this](GardenBed* bed) { PlantBed(bed); });
    saveSub_ = SaveManager::onSave.Subscribe([this] { Regenerate(); });
    nightSub_ = DayNightManager::onNightIsComing.Subscribe([this](int night) { GardenUnavalable(night); });
    daySub_ = DayNightManager::onDayIsCopmming.Subscribe([this](int day) { GardenAvailable(day); });
    waveSub_ = ZombieManager::onWaveIsDestroyd.Subscribe([this] { GardenAvailable(); });
}

void GardenManager::OnDestroyed() {
    // The handlers capture this and the events outlive it, so they are dropped before the claim is
    // released.
    buySub_.Reset();
    saveSub_.Reset();
    nightSub_.Reset();
    daySub_.Reset();
    waveSub_.Reset();
    Release(this);
}

void GardenManager::PlantBed(GardenBed* bed) {
    if (bed) bed->Plant();
}

void GardenManager::PlaySound() {
    auto* source = _audioSource.Get();
    if (!source) return;
    if (auto clip = FindSound(services_, _plantClip)) source->PlayOneShot(std::move(clip));
}

void GardenManager::Regenerate() {
    // Raised, and the sound played, even when no bed is bought.
    OnGrownUp.Raise();
    PlaySound();
    for (auto& b : gardenBeds)
        if (b && b->IsBought) b->GrowUp();
}

void GardenManager::GardenUnavalable(int) {
    for (auto& b : gardenBeds)
        if (b) b->Unavailable();
}

// After the first night the beds open with the morning; later they wait for the wave's end.
void GardenManager::GardenAvailable(int) {
    // A fullday of 2 opens the beds here; at 3 this returns, and they stay shut until
    // onWaveIsDestroyd.
    if (DayNightManager::fullday != 2) return;
    GardenAvailable();
}

void GardenManager::GardenAvailable() {
    for (auto& b : gardenBeds)
        if (b) b->Available();
}

void GardenManager::Save() {
    // Only true is written: a bed not bought leaves its key as it was, and it is DeleteSave that
    // clears keys.
    for (std::size_t i = 0; i < gardenBeds.size(); ++i)
        if (gardenBeds[i] && gardenBeds[i]->IsBought) SaveData::SetBool(Key(static_cast<int>(i)), true);
}

void GardenManager::Load() {
    OnGrownUp.Raise();
    PlaySound();
    // The stored flag decides here, not IsBought, and GrowUpAfterLoad takes the place of GrowUp.
    for (std::size_t i = 0; i < gardenBeds.size(); ++i)
        if (gardenBeds[i] && SaveData::GetBool(Key(static_cast<int>(i)))) gardenBeds[i]->GrowUpAfterLoad();
}

void GardenManager::DeleteSave() {
    for (std::size_t i = 0; i < gardenBeds.size(); ++i) SaveData::Delete(Key(static_cast<int>(i)));
}
