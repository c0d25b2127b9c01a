#pragma once
// The player's one currency: balance, earning and spending, and the events the HUD, shop and
// quests follow. Saved as "money".
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "game/core/Saver.h"

#include <vector>

class MoneyManager final : public Saver {
public:
    static inline MoneyManager* Instance = nullptr;
    static inline hf::Event<int, int> onMoneyChange{"MoneyManager.onMoneyChange"};  // (balance, change)
    hf::Event<int> onEarnMoney{"MoneyManager.onEarnMoney"};

    static constexpr int StartMoney = 2000;
    int moneycount = 0;

    void AddMoney(int amount);
    void SpendMoney(int amount);
    bool IsEnough(int amount) const { return moneycount >= amount; }
    int GetMoneyCount() const { return moneycount; }
    int HowManyCanBuy(int price) const;
    void AdMoney() { AddMoney(10000); }

    void Save() override;
    void Load() override;
    void DeleteSave() override;

    void Start() override;

private:
    void OnDestroyed() override;
    hf::DebugState state_;
    std::vector<hf::DevCommand> commands_;
};
