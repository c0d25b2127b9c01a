/*
 * Shows an ammunition offer when a weapon reports few spare rounds and grants the rounds when the
 * offer is taken. Weapon::onEmptyRequest leads to EmptyRequest, which hides the current offer or,
 * if the gate is open, calls ShowOffer. ShowOffer closes the gate for a while, wires the button's
 * click to TakeOffer and makes it the current offer. The rounds leave through onSetAmmo, raised by
 * GetReward.
 */
#include "game/shop/OfferManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "game/core/CreativeManager.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/weapons/Weapon.h"

namespace {
void Show(hf::Handle<hf::Button>& button, bool show) {
    if (auto* b = button.Get()) b->gameObject().SetActive(show);
}
bool Shown(const hf::Handle<hf::Button>& button) {
    auto* b = button.Get();
    return b && b->gameObject().activeSelf();
}
}  // namespace

void OfferManager::Start() {
    Show(shotgunAmmoOffer, false);
    Show(revolverAmmoOffer, false);
    emptySub_ = Weapon::onEmptyRequest.Subscribe([this](WeaponName weapon, int rounds) { EmptyRequest(weapon, rounds); });
    state_ = hf::DebugState("OfferManager", [this] {
        return nlohmann::json{{"shotgunAmmoOffer", Shown(shotgunAmmoOffer)},
                              {"revolverAmmoOffer", Shown(revolverAmmoOffer)},
                              {"emptyRequest", emptyRequest},
                              {"ammoCountForReward", ammoCountForReward}};
    });
}

void OfferManager::EmptyRequest(WeaponName weapon, int rounds) {
    // Six rounds hide the current offer, while five go on to ask for one.
    if (rounds > LowAmmo) {
        if (auto* offer = currentOffer.Get()) {
            hf::Log::Info(HideLog);
            offer->gameObject().SetActive(false);
        }
        return;
    }
    if (emptyRequest) ShowOffer(weapon);
}

// emptyRequest is the gate itself: while it is false, low-ammunition requests are dropped, not
// queued.
hf::Routine OfferManager::Gate() {
    emptyRequest = false;
    co_await hf::WaitSeconds(GateSeconds);
    emptyRequest = true;
}

void OfferManager::ShowOffer(WeaponName weapon) {
    // Leaves before the gate closes, so an axe request does not hold back the next weapon's offer.
    if (weapon == WeaponName::Axe) return;
    // Stops a Gate still waiting, so that only the one started next reopens the gate.
    StopAllRoutines();
    StartRoutine(Gate());
    auto* hub = AnalyticsEventsManager::Instance();
    if (weapon == WeaponName::Revolver) {
        if (hub) hub->onShowRevolverShort.Raise();
        ammoCountForReward = 24;
        if (auto* b = revolverAmmoOffer.Get())
            revolverSub_ = b->onClick.Subscribe([this, b] { TakeOffer(RevolverReward, b); });
        Show(revolverAmmoOffer, true);
        // EmptyRequest hides whatever currentOffer points to, so it has to follow the button just
        // shown.
        currentOffer = revolverAmmoOffer;
        Show(shotgunAmmoOffer, false);
    } else if (weapon == WeaponName::ShotGun) {
        if (hub) hub->onShowShotGunShort.Raise();
        ammoCountForReward = 12;
        if (auto* b = shotgunAmmoOffer.Get())
            shotgunSub_ = b->onClick.Subscribe([this, b] { TakeOffer(ShotgunReward, b); });
        Show(shotgunAmmoOffer, true);
        currentOffer = shotgunAmmoOffer;
        Show(revolverAmmoOffer, false);
    }
}

void OfferManager::TakeOffer(const std::string& reward, hf::Button* button) {
    auto* creative = Managers::CreativeManager::Instance();
    // With no CreativeManager present, ads count as enabled.
    if (creative && !creative->AdEnabled) return;
    if (hf::AdService::IsReady(hf::AdKind::Rewarded)) {
        GetReward(reward);
        button->gameObject().SetActive(false);
    }
    hf::AdService::ShowRewarded();
}

// The reward is chosen by exact text; a string matching neither constant grants nothing.
void OfferManager::GetReward(const std::string& reward) {
    auto* hub = AnalyticsEventsManager::Instance();
    if (reward == ShotgunReward) {
        if (hub) hub->onClickOfferAmmoShotgunShort.Raise();
        onSetAmmo.Raise(WeaponName::ShotGun, 12);
    } else if (reward == RevolverReward) {
        if (hub) hub->onClickOfferAmmoRevolverShort.Raise();
        onSetAmmo.Raise(WeaponName::Revolver, 24);
    }
}
