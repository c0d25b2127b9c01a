#pragma once
// The player's one currency: balance, earning and spending, the events the HUD, shop and
// quests follow, the coin-pickup effects and the money-for-an-ad button. Saved as "money".
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/Saver.h"
#include "game/core/pool/Singleton.h"

#include <glm/glm.hpp>

#include <vector>

namespace hf {
class AudioSource;
class Button;
class GameObject;
}  // namespace hf

class MoneyManager final : public Saver, public SingleInstance<MoneyManager> {
public:
    static inline hf::Event<int, int> onMoneyChange{"MoneyManager.onMoneyChange"};  // (balance, change)
    hf::Event<int> onEarnMoney{"MoneyManager.onEarnMoney"};

    static constexpr int StartMoney = 2000;
    static constexpr int AdReward = 1000;
    static constexpr int DeveloperMoney = 10000;
    int moneycount = 0;

    // Played once for every addition and every spending, of 0 too.
    static constexpr const char* TakeClip = "coin";
    static constexpr const char* SpendClip = "coin_spend";
    hf::Handle<hf::AudioSource> audio;

    // Coin-pickup effects, free while inactive.
    std::vector<hf::Handle<hf::GameObject>> takemoneyEffect;
    hf::Handle<hf::Button> getMoneyAdsButton;

    void AddMoney(int amount);
    // Does not look at the balance: callers check IsEnough first.
    void SpendMoney(int amount);
    bool IsEnough(int amount) const { return moneycount >= amount; }
    int GetMoneyCount() const { return moneycount; }
    // 0 for a price of 0.
    int HowManyCanBuy(int price) const;
    void TakeMoney(glm::vec3 position, int amount);
    // The reward is granted when the ad is ready to show, before it is watched.
    void ShowAd();
    void AdMoney() { AddMoney(DeveloperMoney); }

    void Save() override;
    void Load() override;
    void DeleteSave() override;

    void Inject(hf::Services& services) override { services_ = &services; }
    void Start() override;

private:
    void OnDestroyed() override;
    void Play(const char* clip);
    hf::Services* services_ = nullptr;
    hf::Subscription takeMoneySub_, adButtonSub_;
    hf::DebugState state_;
    hf::DevCommand adMoneyCommand_;
};
