#pragma once
// The window of one garden bed: its crop, price and daily income, buying it (with money, or for
// a rewarded ad), an extra crop for an ad, and the lock with its day before the bed may be bought.
// The HUD pauses the game before showing it; closing it resumes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace hf
class GardenBed;
class PauseManager;

class GardenBedMenu final : public hf::Component {
public:
    static inline hf::Event<GardenBed*> onBuy{"GardenBedMenu.onBuy"};

    hf::Handle<hf::Image> vegImage;
    hf::Handle<hf::Text> priceText, nameVegText, income, _openDay;
    hf::Handle<hf::Button> buyButton, closeButton, showAdPlantButton, showAdHarvestButton;
    hf::Handle<hf::GameObject> gardenMenu, priceObject, statusObject, _lockPanel, _buttonsPanel, isNotEnoughMoney;
    hf::Handle<GardenBed> currentBed;
    int price = 0;

    void Construct(PauseManager* pauseManager) { _pauseManager = pauseManager; }

    void ShowMenu(GardenBed* bed);
    void Buy();
    void HideMenu();
    void ShowAdPlant();
    void ShowAdHarvest();

    void Inject(hf::Services& services) override;
    void Start() override;

private:
    PauseManager* _pauseManager = nullptr;
    hf::Subscription showSub_, buySub_, closeSub_, adPlantSub_, adHarvestSub_;
};
