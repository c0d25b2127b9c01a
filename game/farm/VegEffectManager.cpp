/*
 * Claims the single instance, then answers each onReadyToTake by moving an idle effect to that
 * position and switching it on.
 */
#include "game/farm/VegEffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/player/VegetablesItem.h"

void VegEffectManager::Awake() {
    if (!Claim(this)) {
        hf::Destroy(this);
        return;
    }
}

void VegEffectManager::Start() {
    readySub_ = VegetablesItem::onReadyToTake.Subscribe([this](glm::vec3 position) { Play(position); });
}

void VegEffectManager::OnDestroy() {
    Release(this);
}

void VegEffectManager::Play(glm::vec3 position) {
    for (auto& e : takeVegEffect) {
        auto* o = e.Get();
        if (!o || o->activeSelf()) continue;
        // Moved while still inactive, so it does not flash up at its last place.
        o->transform().SetPosition(position);
        o->SetActive(true);
        return;
    }
}
