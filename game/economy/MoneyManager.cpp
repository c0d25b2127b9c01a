/*
 * Keeps a balance that AddMoney and SpendMoney change, each playing a clip and telling listeners
 * the new sum. Coins come in by event through TakeMoney and ad rewards through ShowAd, and both
 * end in AddMoney. Start sets the opening balance, so Load must run after it for a saved sum to
 * last.
 */
#include "game/economy/MoneyManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Saturating.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "game/audio/GameSounds.h"
#include "game/core/CreativeManager.h"
#include "game/core/SaveData.h"
#include "game/economy/MoneyItem.h"

#include <limits>

void MoneyManager::Play(const char* clip) {
    hf::AudioSource* source = audio.Get();
    if (!source) return;
    if (auto sound = FindSound(services_, clip)) source->PlayOneShot(std::move(sound));
}

void MoneyManager::AddMoney(int amount) {
    Play(TakeClip);
    moneycount = hf::SaturatingAdd(moneycount, amount);
    onMoneyChange.Raise(moneycount, amount);
    onEarnMoney.Raise(amount);
}

void MoneyManager::SpendMoney(int amount) {
    moneycount = hf::SaturatingSub(moneycount, amount);
    Play(SpendClip);
    // The change is signed: spending 300 of 2000 raises (1700, -300).
    onMoneyChange.Raise(moneycount, -amount);
}

int MoneyManager::HowManyCanBuy(int price) const {
    hf::Log::Info(std::to_string(price));
    // The zero check avoids a division by zero. Otherwise the quotient is cut to whole items: 2000
    // at a price of 300 gives 6.
    return price == 0 ? 0 : moneycount / price;
}

void MoneyManager::TakeMoney(glm::vec3 position, int amount) {
    AddMoney(amount);
    // The first inactive effect is reused. If all are showing, the coin has still been paid and
    // only the sparkle is left out.
    for (auto& h : takemoneyEffect) {
        hf::GameObject* effect = h.Get();
        if (!effect || effect->activeSelf()) continue;
        effect->transform().SetPosition(position);
        effect->SetActive(true);
        return;
    }
}

void MoneyManager::ShowAd() {
    auto* creative = Managers::CreativeManager::Instance();
    if (!creative || !creative->AdEnabled) return;
    if (hf::AdService::IsReady(hf::AdKind::Rewarded)) AddMoney(AdReward);
    hf::AdService::ShowRewarded();
}

void MoneyManager::Save() { SaveData::SetInt("money", moneycount); }

void MoneyManager::Load() {
    moneycount = SaveData::GetIntIn("money", 0, std::numeric_limits<int>::max());
    // A change of 0 refreshes the displays without counting as earnings, since onEarnMoney is not
    // raised.
    onMoneyChange.Raise(moneycount, 0);
}

void MoneyManager::DeleteSave() { SaveData::Delete("money"); }

void MoneyManager::Start() {
    if (!Claim(this)) {
        // Only this component is destroyed; the object it sits on stays.
        hf::Destroy(this);
        return;
    }
    takeMoneySub_ = MoneyItem::onTakeMoney.Subscribe([this](glm::vec3 position, int amount) { TakeMoney(position, amount); });
    moneycount = StartMoney;
    onMoneyChange.Raise(moneycount, 0);
    if (auto* button = getMoneyAdsButton.Get()) adButtonSub_ = button->onClick.Subscribe([this] { ShowAd(); });
    state_ = hf::DebugState("MoneyManager", [this] { return nlohmann::json{{"moneycount", moneycount}}; });
    adMoneyCommand_ = hf::DevCommand("MoneyManager.AdMoney", hf::DevCommand::NoArgs([this] { AdMoney(); }));
}

void MoneyManager::OnDestroyed() {
    takeMoneySub_.Reset();
    adButtonSub_.Reset();
    Release(this);
}
