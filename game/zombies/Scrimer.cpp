/*
 * Times an ambush: the player's entry starts Scare, which waits, lunges, strikes and recovers in
 * one routine. Leaving stops that routine at whatever stage it has reached and resets the state,
 * so the next entry begins with the full wait.
 */
#include "game/zombies/Scrimer.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerHealth.h"

void Scrimer::Inject(hf::Services& services) {
    if (const auto* library = services.Resolve<hf::AudioLibrary>(); library && !attack) attack = library->Get("zombie_growl");
}

void Scrimer::OnTriggerEnter(hf::Collider& other) {
    if (!other.CompareTag("Player")) return;
    iscanattack = true;
    hf::Log::Info(EnterMessage);
    if (iscanStart) scare_ = StartRoutine(Scare());
}

void Scrimer::OnTriggerExit(hf::Collider& other) {
    if (!other.CompareTag("Player")) return;
    iscanattack = false;
    if (scare_) StopRoutine(scare_);
    scare_ = 0;
    timer = 0.f;
    iscanStart = true;
    // A stopped routine can no longer end its own lunge, so it is ended here.
    Lunge(false);
}

void Scrimer::Lunge(bool on) {
    if (auto* a = anim.Get()) a->SetBool("isAttacking_2", on);
}

hf::Routine Scrimer::Scare() {
    // Stays false until the player leaves, so another entry event in the same visit starts no
    // second scare.
    iscanStart = false;
    co_await hf::WaitSeconds(fulltimer);
    Lunge(true);
    onActive.Raise();
    co_await hf::WaitSeconds(StrikeDelay);
    if (auto* source = audio.Get(); source && attack) source->PlayOneShot(attack);
    if (iscanattack) PlayerHealth::onSetDamage.Raise(Damage);
    co_await hf::WaitSeconds(Recover);
    Lunge(false);
    scare_ = 0;
}
