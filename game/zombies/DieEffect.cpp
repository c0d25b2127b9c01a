#include "game/zombies/DieEffect.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "game/zombies/ZombieModel.h"
#include "game/zombies/BossAnimationEvents.h"
#include "game/zombies/ParticleBurst.h"

void DieEffect::Inject(hf::Services& services) {
    if (const auto* library = services.Resolve<hf::AudioLibrary>()) {
        if (!die1) die1 = library->Get("land");
        if (!die2) die2 = library->Get("land");
    }
}

void DieEffect::Awake() {
    const auto* model = gameObject().GetComponent<ZombieModel>();
    if (hf::GameObject* body = model ? model->Worn() : nullptr) bossAnimation = body->GetComponent<BossAnimationEvents>();
    if (auto* events = bossAnimation) {
        die1Sub_ = events->onActionDie1.Subscribe([this] { Beat(die1Step, die1); });
        die2Sub_ = events->onActionDie2.Subscribe([this] { Beat(die2step, die2); });
    }
}

void DieEffect::Beat(ParticleBurst* dust, const std::shared_ptr<const hf::AudioClip>& clip) {
    if (auto* audio = stepAudio; audio && clip) audio->PlayOneShot(clip);
    if (dust) dust->Play();
    OnDie.Raise();
}
