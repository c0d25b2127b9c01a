#include "game/zombies/StepEffect.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "game/zombies/ZombieModel.h"
#include "game/zombies/BossAnimationEvents.h"
#include "game/zombies/ParticleBurst.h"

void StepEffect::Inject(hf::Services& services) {
    if (!step.empty()) return;
    if (const auto* library = services.Resolve<hf::AudioLibrary>())
        if (auto clip = library->Get("footstep")) step.push_back(std::move(clip));
}

void StepEffect::Awake() {
    const auto* model = gameObject().GetComponent<ZombieModel>();
    if (hf::GameObject* body = model ? model->Worn() : nullptr) bossAnimation = body->GetComponent<BossAnimationEvents>();
    if (auto* events = bossAnimation) {
        leftSub_ = events->onStepLeft.Subscribe([this] { Step(leftStep); });
        rightSub_ = events->onStepRight.Subscribe([this] { Step(rightstep); });
    }
}

void StepEffect::Step(ParticleBurst* dust) {
    if (dust) dust->Play();
    if (!step.empty()) {
        if (auto* audio = stepAudio) audio->PlayOneShot(step[static_cast<std::size_t>(currentStepIndex)]);
        currentStepIndex = (currentStepIndex + 1) % static_cast<int>(step.size());
    }
    OnStep.Raise();
}
