#pragma once
// A boss's footfalls: a puff of dust under the foot and the next of its footstep sounds.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace hf {
class AudioSource;
struct AudioClip;
}  // namespace hf
class BossAnimationEvents;
class ParticleBurst;

class StepEffect final : public hf::Component {
public:
    BossAnimationEvents* bossAnimation = nullptr;
    ParticleBurst* leftStep = nullptr;
    ParticleBurst* rightstep = nullptr;
    hf::AudioSource* stepAudio = nullptr;
    std::vector<std::shared_ptr<const hf::AudioClip>> step;
    hf::Event<> OnStep{"StepEffect.OnStep"};
    int currentStepIndex = 0;

    void Inject(hf::Services& services) override;
    void Awake() override;

private:
    void Step(ParticleBurst* dust);
    hf::Subscription leftSub_, rightSub_;
};
