/*
 * Holds the scene's presentation switches, exposes them for debugging and announces a fixed money
 * grant through an event.
 */
#include "game/core/CreativeManager.h"

#include "engine/core/Runtime.h"

namespace Managers {

void CreativeManager::Awake() {
    // A second instance removes itself and returns before registering the debug state and command
    // under the same names.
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
    onGetMoney.Raise(MoneyValue);
}

void CreativeManager::OnDestroy() {
    Release(this);
}

}  // namespace Managers
