#pragma once
// The vegetables the player carries, one counter per crop: taken from the field, chosen on the
// HUD and held in hand, eaten to heal, sold in the shop. The counts are saved as "<Crop>count".
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/Saver.h"
#include "game/core/VegetablesType.h"
#include "game/core/pool/Singleton.h"

#include <string>
#include <vector>

namespace hf {
class Button;
}
class Vegetable;
class VegetablesItem;

class ItemManager final : public Saver, public SingleInstance<ItemManager> {
public:
    static constexpr int MaxStoredCount = 1000000;  // of each vegetable in a saved game
    static inline hf::Event<VegetablesType> onEndEmptyItem{"ItemManager.onEndEmptyItem"};

    std::vector<hf::Handle<Vegetable>> vegetables;  // one per crop
    VegetablesType currentVegetable = VegetablesType::Non;
    hf::Handle<hf::Button> eatButton;
    std::vector<hf::Handle<VegetablesItem>> itemsForRecovery;  // one per crop
    int count = 0;  // loads done in this scene
    // Scene hooks (sounds). OnTakeItem follows a take with sound, not InventoryManager::onTakeItem, the request.
    hf::Event<> OnActivateItem{"ItemManager.OnActivateItem"};
    hf::Event<> OnDeactivateItem{"ItemManager.OnDeactivateItem"};
    hf::Event<> OnTakeItem{"ItemManager.OnTakeItem"};

    static std::string CountKey(VegetablesType type) { return std::string(EnumName(type)) + "count"; }

    void TakeItem(VegetablesItem* item, bool isSound);
    void ChooseItem(VegetablesType type);
    void UseItem();
    // The shop sells with a negative delta.
    void SellItem(VegetablesType type, int delta);
    bool HasItem(VegetablesType type) const;
    void Activate(VegetablesType type);
    void Deactivate(VegetablesType type);
    Vegetable* Find(VegetablesType type) const;

    void Save() override;
    void Load() override;

    void Awake() override;
    void Start() override;

private:
    void OnDestroyed() override;
    hf::Routine AddAfterFrame(VegetablesType type, bool isSound);
    void SetEatButton(bool visible);
    hf::Subscription takeSub_, useSub_;
    hf::DebugState state_;
};
