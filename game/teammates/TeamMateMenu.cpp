/*
 * Fills a teammate's card and turns its buttons into events. ShowMenu remembers the teammate and
 * copies his price, and the button handlers then act on that copy, so it has to run before them.
 * The menu takes the money itself but does not change who is hired: it raises onRecuit or onFire,
 * and the roster's manager does the rest. Hiring, dismissing and closing all end in HideMenu,
 * which also lifts the pause.
 */
#include "game/teammates/TeamMateMenu.h"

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
#include "game/services/AnalyticsEventsManager.h"
#include "game/teammates/Teammate.h"
#include "game/ui/UIManager.h"

#include <functional>

namespace {
void Show(const hf::Handle<hf::GameObject>& o, bool show) {
    if (auto* g = o.Get()) g->SetActive(show);
}

void Write(const hf::Handle<hf::Text>& t, const std::string& text) {
    if (auto* label = t.Get()) label->text = text;
}

// A button that is not there gives an empty subscription, so a card built without one still works.
hf::Subscription OnClick(const hf::Handle<hf::Button>& button, std::function<void()> action) {
    auto* b = button.Get();
    return b ? b->onClick.Subscribe(std::move(action)) : hf::Subscription{};
}
}  // namespace

void TeamMateMenu::Inject(hf::Services& services) { Construct(services.Resolve<PauseManager>()); }

void TeamMateMenu::Start() {
    showSub_ = UIManager::onShowTeammateMenu.Subscribe([this](Teammate* t) { ShowMenu(t); });
    closeSub_ = OnClick(closeButton, [this] { HideMenu(); });
    recuitSub_ = OnClick(recuitButton, [this] { Recuit(); });
    adSub_ = OnClick(getforAdsButton, [this] { ShowAd(); });
    fireSub_ = OnClick(fireButton, [this] { Fire(); });
}

void TeamMateMenu::ShowMenu(Teammate* teammate) {
    if (!teammate) return;
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onCheckTeammate.Raise();
    currentmate = teammate;
    Show(teamateMenu, true);
    // Clears the warning a failed purchase may have left when the card was last open.
    Show(isNotEnoughMoney, false);
    const TeamMateData& data = teammate->mateData;
    price = data.price;
    salary = data.salaryPerDay;
    nameEmployee = data.employeeName;
    typeTeammate = data.typeTeammate;
    Write(typeMate, std::string(EnumName(typeTeammate)));
    Write(priceText, std::to_string(price));
    Write(salaryText, std::to_string(salary));
    Write(nameText, nameEmployee);
    Write(descriptionText, data.description);
    Write(descriptionWeaponText, data.descriptionWeapon);
    // The count-and-character constructor: a rating of 3 gives "***" and 0 gives an empty text.
    Write(ratingText, std::string(static_cast<std::size_t>(data.rating), '*'));
    if (auto* face = mateImage.Get()) face->color = data.teammateSprite;
    // Exactly one of the three footers is shown. The lock is decided first and returns, so neither
    // the hire nor the dismiss buttons appear before his day.
    if (DayNightManager::fullday < data.dayUnblock) {
        Show(footerRecuit, false);
        Show(footerFired, false);
        Show(footerBlock, true);
        Write(statusDayUnBlock, LockPattern + std::to_string(data.dayUnblock));
        return;
    }
    Show(footerBlock, false);
    Show(footerFired, teammate->isHired);
    Show(footerRecuit, !teammate->isHired);
}

void TeamMateMenu::Recuit() {
    auto* money = MoneyManager::Instance();
    if (!money || !currentmate) return;
    // Too little money leaves the card open with the warning; nothing is spent and no event is
    // raised.
    if (!money->IsEnough(price)) {
        Show(isNotEnoughMoney, true);
        return;
    }
    money->SpendMoney(price);
    onRecuit.Raise(currentmate.Get());
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onHiredTeammate.Raise();
    HideMenu();
}

// No money is taken on this path, and with ads switched off or no CreativeManager the button does
// nothing.
void TeamMateMenu::ShowAd() {
    const auto* creative = Managers::CreativeManager::Instance();
    if (!creative || !creative->AdEnabled) return;
    if (hf::AdService::IsReady(hf::AdKind::Rewarded) && currentmate) {
        onRecuit.Raise(currentmate.Get());
        if (auto* hub = AnalyticsEventsManager::Instance()) hub->onHiredTeammate.Raise();
        HideMenu();
    }
    hf::AdService::ShowRewarded();
}

// The card closes and the game resumes even if the teammate is gone by now.
void TeamMateMenu::Fire() {
    if (currentmate) onFire.Raise(currentmate.Get());
    HideMenu();
}

void TeamMateMenu::HideMenu() {
    if (_pauseManager) _pauseManager->Pause(false);
    Show(teamateMenu, false);
}
