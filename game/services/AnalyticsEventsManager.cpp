#include "game/services/AnalyticsEventsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void AnalyticsEventsManager::Awake() {
    if (Instance && Instance != this) {
        hf::Destroy(&gameObject());
        return;
    }
    Instance = this;
    hf::DontDestroyOnLoad(gameObject());
}

void AnalyticsEventsManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
