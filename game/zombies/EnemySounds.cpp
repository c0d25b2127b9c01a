/*
 * Plays a zombie's clips through one audio source, as one-shots with looping off. Inject fills
 * only the clips still unset, Awake finds the source on the same object if none was given, and the
 * subscriptions made by Hook call the play methods when a notification is raised.
 */
#include "game/zombies/EnemySounds.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

void EnemySounds::Inject(hf::Services& services) {
    const auto* library = services.Resolve<hf::AudioLibrary>();
    if (!library) return;
    if (!damageClip) damageClip = library->Get(DamageClipName);
    if (!hitClip) hitClip = library->Get(HitClipName);
}

void EnemySounds::Awake() {
    if (!audioSource) audioSource = gameObject().GetComponent<hf::AudioSource>();
}

void EnemySounds::OnEnable() {
    if (auto* source = audioSource) source->SetEnabled(true);
}

void EnemySounds::Hook(hf::Event<>& notification, void (EnemySounds::*play)()) {
    // The callback captures this, so its subscription is kept in hooks_ and goes when the
    // component does.
    hooks_.push_back(notification.Subscribe([this, play] { (this->*play)(); }));
}

void EnemySounds::PlayOnce(const std::shared_ptr<const hf::AudioClip>& clip) {
    auto* source = audioSource;
    if (!source) return;
    source->loop = false;
    if (clip) source->PlayOneShot(clip);
}

void EnemySounds::PlayDamage() { PlayOnce(damageClip); }
void EnemySounds::PlayIdle() { PlayOnce(damageClip); }
void EnemySounds::PlayHit() { PlayOnce(hitClip); }

void EnemySounds::PlayAttack() {
    if (auto* source = audioSource) source->loop = false;
}

void EnemySounds::PlayDeath() {
    PlayOnce(damageClip);
    // The source stays on until the delay has passed, so the cry can be heard; OnEnable switches
    // it on again.
    StartRoutine(MuteLater());
}

hf::Routine EnemySounds::MuteLater() {
    co_await hf::WaitSeconds(MuteDelay);
    Mute();
}

void EnemySounds::Mute() {
    if (auto* source = audioSource) source->SetEnabled(false);
}
