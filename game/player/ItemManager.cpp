/*
 * Keeps the stock of carried vegetables and tracks which one is in the hand. A pick-up arrives
 * through InventoryManager::onTakeItem and raises the crop's counter one frame later; the use key
 * arrives through PlayerController::onUse and eats the held vegetable. Choosing and eating share
 * currentVegetable, where Non means empty hands. Load brings the counts back through the same
 * pick-up event, so Start must have subscribed before it runs.
 */
#include "game/player/ItemManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/core/SaveData.h"
#include "game/player/InventoryManager.h"
#include "game/player/PlayerController.h"
#include "game/player/Vegetable.h"
#include "game/player/VegetablesItem.h"
#include "game/services/AnalyticsEventsManager.h"

void ItemManager::Awake() {
    if (!Claim(this)) {
        hf::Destroy(&gameObject());
        return;
    }
}

void ItemManager::Start() {
    // A duplicate that failed to claim the instance stops here; with subscriptions of its own it
    // would answer pick-ups and the use key as well.
    if (Instance() != this) return;
    takeSub_ = InventoryManager::onTakeItem.Subscribe([this](VegetablesItem* item, bool isSound) { TakeItem(item, isSound); });
    useSub_ = PlayerController::onUse.Subscribe([this] { UseItem(); });
    for (auto& v : vegetables)
        if (auto* veg = v.Get()) veg->Deactivate();
    currentVegetable = VegetablesType::Non;
    state_ = hf::DebugState("ItemManager", [this] {
        nlohmann::json counts = nlohmann::json::object();
        for (auto& v : vegetables)
            if (auto* veg = v.Get()) counts[std::string(EnumName(veg->type))] = veg->count;
        return nlohmann::json{{"vegetables", counts}, {"currentVegetable", EnumName(currentVegetable)}};
    });
}

void ItemManager::OnDestroyed() {
    Release(this);
}

Vegetable* ItemManager::Find(VegetablesType type) const {
    for (auto& v : vegetables)
        if (auto* veg = v.Get(); veg && veg->type == type) return veg;
    return nullptr;
}

void ItemManager::TakeItem(VegetablesItem* item, bool isSound) {
    if (!item) return;
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onTakeVegetables.Raise();
    // Only the type goes into the routine, so nothing reads the item a frame later, when it may be
    // gone.
    StartRoutine(AddAfterFrame(item->type, isSound));
}

hf::Routine ItemManager::AddAfterFrame(VegetablesType type, bool isSound) {
    co_await hf::NextFrame();
    if (auto* veg = Find(type)) veg->ChangeCount(1);
    if (isSound) OnTakeItem.Raise();
}

void ItemManager::ChooseItem(VegetablesType type) {
    // Choosing the vegetable already in hand puts it away.
    if (currentVegetable != VegetablesType::Non && currentVegetable == type) {
        Deactivate(type);
        currentVegetable = VegetablesType::Non;
        SetEatButton(false);
        return;
    }
    // A swap calls the vegetable's own Deactivate, so OnDeactivateItem stays silent and only
    // OnActivateItem is raised.
    if (currentVegetable != VegetablesType::Non)
        if (auto* held = Find(currentVegetable)) held->Deactivate();
    OnActivateItem.Raise();
    Activate(type);
    // The eat button only appears once the shop lesson is done.
    if (SaveData::Has("educationshop")) SetEatButton(true);
}

void ItemManager::UseItem() {
    if (currentVegetable == VegetablesType::Non) return;
    Vegetable* veg = Find(currentVegetable);
    if (!veg) return;
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onEatVegetables.Raise();
    veg->Use();
    Deactivate(currentVegetable);
    // Deactivate leaves currentVegetable as it was, so a crop with stock left goes straight back
    // into the hand; otherwise the hand is emptied.
    if (veg->count > 0) {
        Activate(currentVegetable);
        return;
    }
    onEndEmptyItem.Raise(veg->type);
    currentVegetable = VegetablesType::Non;
    SetEatButton(false);
}

void ItemManager::SellItem(VegetablesType type, int delta) {
    Vegetable* veg = Find(type);
    if (!veg) return;
    veg->ChangeCount(delta);
    if (veg->count == 0) onEndEmptyItem.Raise(type);
}

bool ItemManager::HasItem(VegetablesType type) const {
    const Vegetable* veg = Find(type);
    return veg && veg->count != 0;
}

void ItemManager::Activate(VegetablesType type) {
    if (auto* veg = Find(type)) {
        veg->Active();
        currentVegetable = type;
    }
}

void ItemManager::Deactivate(VegetablesType type) {
    if (auto* veg = Find(type)) veg->Deactivate();
    OnDeactivateItem.Raise();
}

void ItemManager::SetEatButton(bool visible) {
    if (auto* b = eatButton.Get()) b->gameObject().SetActive(visible);
}

void ItemManager::Save() {
    for (auto& v : vegetables)
        if (auto* veg = v.Get()) SaveData::SetInt(CountKey(veg->type), veg->count);
}

void ItemManager::Load() {
    // Loading adds to the counters rather than setting them, so a second load in the same scene
    // would add the stock again.
    if (count > 0) return;
    for (auto& v : vegetables) {
        Vegetable* veg = v.Get();
        if (!veg) continue;
        const int stored = SaveData::GetIntIn(CountKey(veg->type), 0, MaxStoredCount);
        if (stored <= 0) continue;
        // The first one goes through the normal take path, so the HUD and quests hear of it.
        for (auto& r : itemsForRecovery) {
            VegetablesItem* item = r.Get();
            if (!item || item->type != veg->type) continue;
            // TakeItem adds 1 on the next frame and the rest is added here: a stored 7 becomes 6
            // now and 7 a frame later. A second recovery item of the same crop would add the whole
            // amount again.
            InventoryManager::onTakeItem.Raise(item, false);
            veg->ChangeCount(stored - 1);
        }
    }
    ++count;
}
