/*
 * Keeps a barrel burning by replaying a short flame burst from a routine, with the light and
 * looping sound switched alongside; burning_ holds the routine's id, and zero means out.
 */
#include "game/placeables/FireBarrell.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleBurst.h"

void FireBarrell::Light() {
    // Lighting a burning barrel again must not start a second flame loop.
    if (!burning_) burning_ = StartRoutine(Burn());
    if (auto* l = lightObject.Get()) l->SetActive(true);
    if (auto* a = audioSource.Get()) {
        a->loop = true;
        a->Play();
    }
}

void FireBarrell::PutOut() {
    if (burning_) StopRoutine(burning_);
    burning_ = 0;
    if (auto* f = fire.Get()) f->Stop();
    if (auto* l = lightObject.Get()) l->SetActive(false);
    if (auto* a = audioSource.Get()) a->Stop();
}

hf::Routine FireBarrell::Burn() {
    for (;;) {
        if (auto* f = fire.Get()) f->Play();
        co_await hf::WaitSeconds(FlameEvery);
    }
}
