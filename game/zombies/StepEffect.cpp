/*
 * Ties a boss's left and right step events to that foot's dust and to the next sound of one list
 * shared by both feet.
 */
#include "game/zombies/StepEffect.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/core/Services.h"
#include "game/zombies/BossAnimationEvents.h"

void StepEffect::Inject(hf::Services& services) {
    if (!step.empty()) return;
    if (const auto* library = services.Resolve<hf::AudioLibrary>())
        if (auto clip = library->Get("footstep")) step.push_back(std::move(clip));
}

void StepEffect::Follow(BossAnimationEvents& events) {
    leftSub_ = events.onStepLeft.Subscribe([this] { Step(leftStep); });
    rightSub_ = events.onStepRight.Subscribe([this] { Step(rightstep); });
}

void StepEffect::Step(DustPuff* dust) {
    std::shared_ptr<const hf::AudioClip> clip;
    if (!step.empty()) {
        clip = step[static_cast<std::size_t>(currentStepIndex)];
        // With three sounds the index runs 0, 1, 2, 0. With none it stays put and Beat gets a null
        // clip.
        currentStepIndex = (currentStepIndex + 1) % static_cast<int>(step.size());
    }
    Beat(dust, clip);
    OnStep.Raise();
}
