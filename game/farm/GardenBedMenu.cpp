/*
 * Fills a menu for one bed and turns its buttons into a purchase, a bed for an ad or a crop for an
 * ad. ShowMenu sets currentBed and price, which the later clicks rely on. Buying does not plant
 * anything here: it takes the money and raises onBuy with the bed, leaving the rest to the
 * listeners. The ad harvest calls the bed directly.
 */
#include "game/farm/GardenBedMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/clock/DayNightManager.h"
#include "game/core/CreativeManager.h"
#include "game/core/PauseManager.h"
#include "game/economy/MoneyManager.h"
#include "game/farm/GardenBed.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace {
void Show(const hf::Handle<hf::GameObject>& o, bool show) {
    if (auto* g = o.Get()) g->SetActive(show);
}

hf::Subscription OnClick(const hf::Handle<hf::Button>& button, std::function<void()> action) {
    auto* b = button.Get();
    // A button that is not set gives an empty subscription, so the menu still starts without it.
    return b ? b->onClick.Subscribe(std::move(action)) : hf::Subscription{};
}

bool AdsEnabled() {
    const auto* creative = Managers::CreativeManager::Instance();
    return creative && creative->AdEnabled;
}

std::string Lower(std::string s) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

void GardenBedMenu::Inject(hf::Services& services) { Construct(services.Resolve<PauseManager>()); }

void GardenBedMenu::Start() {
    showSub_ = UIManager::onShowGardenMenu.Subscribe([this](GardenBed* bed) { ShowMenu(bed); });
    buySub_ = OnClick(buyButton, [this] { Buy(); });
    closeSub_ = OnClick(closeButton, [this] { HideMenu(); });
    adPlantSub_ = OnClick(showAdPlantButton, [this] { ShowAdPlant(); });
    adHarvestSub_ = OnClick(showAdHarvestButton, [this] { ShowAdHarvest(); });
}

void GardenBedMenu::ShowMenu(GardenBed* bed) {
    if (!bed) return;
    const GoodData& crop = bed->VegInfoData;
    // Compared in lower case, so "Squash" and "squash" both hide the ad button for planting.
    if (auto* b = showAdPlantButton.Get()) b->gameObject().SetActive(Lower(crop.nameGoods) != "squash");
    Show(gardenMenu, true);
    // Clears the notice that a failed purchase may have left from the last time.
    Show(isNotEnoughMoney, false);
    currentBed = bed;
    price = crop.price;
    if (auto* t = priceText.Get()) t->text = std::to_string(price);
    if (auto* i = vegImage.Get()) i->color = crop.spriteGoods;
    if (auto* t = nameVegText.Get()) t->text = crop.nameGoods;
    if (auto* t = income.Get()) t->text = "income per day ~ " + std::to_string(bed->GetIncome());
    // The day lock concerns buying only, so an owned bed shows its status and skips the check
    // below.
    if (bed->IsBought) {
        Show(priceObject, false);
        Show(statusObject, true);
        Show(_lockPanel, false);
        return;
    }
    Show(priceObject, true);
    Show(statusObject, false);
    // The bed opens on the day itself: with a lock of 3 it is closed on day 2 and open from day 3.
    const bool open = DayNightManager::fullday >= crop.NumberWaveLockForBed;
    Show(_buttonsPanel, open);
    Show(_lockPanel, !open);
    if (auto* t = _openDay.Get()) t->text = std::to_string(crop.NumberWaveLockForBed);
}

void GardenBedMenu::Buy() {
    GardenBed* bed = currentBed.Get();
    auto* money = MoneyManager::Instance();
    if (!bed || !money) return;
    // Too little money leaves the menu open with a notice, and nothing is spent or raised.
    if (!money->IsEnough(price)) {
        Show(isNotEnoughMoney, true);
        return;
    }
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onBuyGardenBed.Raise(bed->VegInfoData.nameGoods);
    // Paid before onBuy is raised, so its listeners see the reduced balance.
    money->SpendMoney(price);
    onBuy.Raise(bed);
    HideMenu();
}

void GardenBedMenu::HideMenu() {
    // Closing also lifts the pause, so a path that closes the menu must come through here instead
    // of just hiding the panel.
    if (_pauseManager) _pauseManager->Pause(false);
    Show(gardenMenu, false);
}

// The bed is granted when an ad is ready, before it has been watched.
void GardenBedMenu::ShowAdPlant() {
    if (!AdsEnabled()) return;
    if (hf::AdService::IsReady(hf::AdKind::Rewarded)) {
        onBuy.Raise(currentBed.Get());
        HideMenu();
    }
    hf::AdService::ShowRewarded();
}

// Grants the crop before the ad is shown, and without onBuy, since no bed changes hands. GrowUp
// clears what stands on the bed first, so a half-picked crop is replaced by a full one.
void GardenBedMenu::ShowAdHarvest() {
    if (!AdsEnabled()) return;
    if (hf::AdService::IsReady(hf::AdKind::Rewarded)) {
        if (auto* bed = currentBed.Get()) bed->GrowUp();
        HideMenu();
    }
    hf::AdService::ShowRewarded();
}
