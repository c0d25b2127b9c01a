#include "game/core/CreativeManager.h"

#include "engine/core/Runtime.h"
#include "game/economy/MoneyManager.h"

namespace Managers {

void CreativeManager::Awake() {
    if (!Claim(this)) {
        hf::Destroy(this);
        return;
    }
    AdEnabled = true;
    BloodSpatterIsOn = true;
    state_ = hf::DebugState("CreativeManager", [this] {
        return nlohmann::json{{"AdEnabled", AdEnabled}, {"BloodSpatterIsOn", BloodSpatterIsOn}, {"_isGreen", _isGreen}};
    });
    getMoneyCommand_ = hf::DevCommand("Managers.CreativeManager.GetMoney", hf::DevCommand::NoArgs([this] { GetMoney(); }));
}

void CreativeManager::GetMoney() {
    if (auto* money = MoneyManager::Instance()) money->AddMoney(MoneyValue);
}

void CreativeManager::OnDestroy() {
    Release(this);
}

}  // namespace Managers
