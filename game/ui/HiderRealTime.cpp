/*
 * Each enable starts a real-time wait that ends by switching the object off.
 */
#include "game/ui/HiderRealTime.h"

#include "engine/core/GameObject.h"

void HiderRealTime::OnEnable() { StartRoutine(HideAfter()); }

hf::Routine HiderRealTime::HideAfter() {
    co_await hf::WaitRealtime(timer);
    gameObject().SetActive(false);
}
