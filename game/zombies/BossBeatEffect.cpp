/*
 * Awake takes the relay from the worn body and passes it to Follow, so a subclass subscribes only
 * when there is one. Without a worn body, a bossAnimation set beforehand is used.
 */
#include "game/zombies/BossBeatEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/zombies/BossAnimationEvents.h"
#include "game/zombies/DustPuff.h"
#include "game/zombies/ZombieModel.h"

void BossBeatEffect::Awake() {
    const auto* model = gameObject().GetComponent<ZombieModel>();
    if (hf::GameObject* body = model ? model->Worn() : nullptr) bossAnimation = body->GetComponent<BossAnimationEvents>();
    if (auto* events = bossAnimation) Follow(*events);
}

void BossBeatEffect::Beat(DustPuff* dust, const std::shared_ptr<const hf::AudioClip>& clip) {
    if (dust) dust->Play();
    if (auto* audio = stepAudio; audio && clip) audio->PlayOneShot(clip);
}
