/*
 * Shows the puff for its duration; playing again restarts the countdown, so the earlier routine
 * cannot hide the new burst early.
 */
#include "game/zombies/DustPuff.h"

#include "engine/core/GameObject.h"

void DustPuff::OnEnable() {
    hide_ = 0;
    if (auto* p = puff) p->SetActive(false);
}

void DustPuff::Play() {
    if (auto* p = puff) p->SetActive(true);
    if (hide_) StopRoutine(hide_);
    hide_ = StartRoutine(Hide());
}

hf::Routine DustPuff::Hide() {
    co_await hf::WaitSeconds(duration);
    hide_ = 0;
    if (auto* p = puff) p->SetActive(false);
}
