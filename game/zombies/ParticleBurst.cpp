/*
 * Shows the puff for duration seconds; a Play during a burst replaces the pending hide, so the
 * time counts from the latest call.
 */
#include "game/zombies/ParticleBurst.h"

#include "engine/core/GameObject.h"

void ParticleBurst::OnEnable() {
    hide_ = 0;
    if (auto* p = puff) p->SetActive(false);
}

void ParticleBurst::Play() {
    if (auto* p = puff) p->SetActive(true);
    if (hide_) StopRoutine(hide_);
    hide_ = StartRoutine(Hide());
}

hf::Routine ParticleBurst::Hide() {
    co_await hf::WaitSeconds(duration);
    hide_ = 0;
    if (auto* p = puff) p->SetActive(false);
}
