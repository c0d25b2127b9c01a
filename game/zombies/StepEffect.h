#pragma once
// A boss's footfalls: a puff of dust under the foot and the next of its footstep sounds.
#include "engine/core/Event.h"
#include "game/zombies/BossBeatEffect.h"

#include <memory>
#include <vector>

class StepEffect final : public BossBeatEffect {
public:
    DustPuff* leftStep = nullptr;
    DustPuff* rightstep = nullptr;
    std::vector<std::shared_ptr<const hf::AudioClip>> step;
    hf::Event<> OnStep{"StepEffect.OnStep"};
    int currentStepIndex = 0;

    void Inject(hf::Services& services) override;

private:
    void Follow(BossAnimationEvents& events) override;
    void Step(DustPuff* dust);
    hf::Subscription leftSub_, rightSub_;
};
