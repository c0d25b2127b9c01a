/*
 * After a game-time wait begun on each enable, detaches the object from its parent, then switches
 * it off.
 */
#include "game/ui/HiderParent.h"

#include "engine/core/GameObject.h"

void HiderParent::OnEnable() { StartRoutine(HideAfter()); }

void HiderParent::Hide() {
    transform().SetParent(nullptr);
    gameObject().SetActive(false);
}

hf::Routine HiderParent::HideAfter() {
    co_await hf::WaitSeconds(timer);
    Hide();
}
