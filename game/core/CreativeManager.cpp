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
}

void CreativeManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace Managers
