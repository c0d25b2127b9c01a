/*
 * Shows the flames for a random time, then hides them; a repeated ShowFire stops the running timer
 * first, so the older one cannot put them out early.
 */
#include "game/zombies/FireFXDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void FireFXDamage::OnEnable() {
    fireCor = 0;
    if (auto* f = fire) f->SetActive(false);
}

void FireFXDamage::ShowFire() {
    if (auto* f = fire) f->SetActive(true);
    if (fireCor) StopRoutine(fireCor);
    fireCor = StartRoutine(StopFire(static_cast<float>(hf::Random::Range(MinSeconds, MaxSeconds + 1))));
}

hf::Routine FireFXDamage::StopFire(float seconds) {
    co_await hf::WaitSeconds(seconds);
    fireCor = 0;
    if (auto* f = fire) f->SetActive(false);
}
