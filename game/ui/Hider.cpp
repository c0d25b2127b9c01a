/*
 * Each enable starts a routine that waits `timer` game seconds, then calls Hide.
 */
#include "game/ui/Hider.h"

#include "engine/core/GameObject.h"

void Hider::OnEnable() { StartRoutine(HideAfter()); }

void Hider::Hide() { gameObject().SetActive(false); }

hf::Routine Hider::HideAfter() {
    co_await hf::WaitSeconds(timer);
    Hide();
}
