#include "game/core/CreativeManager.h"

#include "engine/core/Runtime.h"

namespace Managers {

void CreativeManager::Awake() {
    if (Instance && Instance != this) {
        hf::Destroy(this);
        return;
    }
    Instance = this;
    AdEnabled = true;
    BloodSpatterIsOn = true;
    state_ = hf::DebugState("CreativeManager", [this] {
        return nlohmann::json{{"AdEnabled", AdEnabled}, {"BloodSpatterIsOn", BloodSpatterIsOn}, {"_isGreen", _isGreen}};
    });
    getMoneyCommand_ = hf::DevCommand("Managers.CreativeManager.GetMoney", hf::DevCommand::NoArgs([this] { GetMoney(); }));
}

void CreativeManager::GetMoney() {
    onGetMoney.Raise(MoneyValue);
}

void CreativeManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace Managers
