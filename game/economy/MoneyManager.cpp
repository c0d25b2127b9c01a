#include "game/economy/MoneyManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/core/SaveData.h"

void MoneyManager::AddMoney(int amount) {
    moneycount += amount;
    onMoneyChange.Raise(moneycount, amount);
    onEarnMoney.Raise(amount);
}

void MoneyManager::SpendMoney(int amount) {
    moneycount -= amount;
    onMoneyChange.Raise(moneycount, -amount);
}

int MoneyManager::HowManyCanBuy(int price) const {
    hf::Log::Info(std::to_string(price));
    return price == 0 ? 0 : moneycount / price;
}

void MoneyManager::Save() { SaveData::SetInt("money", moneycount); }

void MoneyManager::Load() {
    moneycount = SaveData::GetInt("money");
    onMoneyChange.Raise(moneycount, 0);
}

void MoneyManager::DeleteSave() { SaveData::Delete("money"); }

void MoneyManager::Start() {
    if (Instance && Instance != this) {
        hf::Destroy(this);
        return;
    }
    Instance = this;
    moneycount = StartMoney;
    onMoneyChange.Raise(moneycount, 0);
    state_ = hf::DebugState("MoneyManager", [this] { return nlohmann::json{{"moneycount", moneycount}}; });
    commands_.emplace_back("MoneyManager.AdMoney", hf::DevCommand::NoArgs([this] { AdMoney(); }));
}

void MoneyManager::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}
