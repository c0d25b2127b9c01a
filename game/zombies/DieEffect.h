#pragma once
// The two beats of a boss's fall: each raises dust and a thud.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>

namespace hf {
class AudioSource;
struct AudioClip;
}  // namespace hf
class BossAnimationEvents;
class ParticleBurst;

class DieEffect final : public hf::Component {
public:
    BossAnimationEvents* bossAnimation = nullptr;
    ParticleBurst* die1Step = nullptr;
    ParticleBurst* die2step = nullptr;
    hf::AudioSource* stepAudio = nullptr;
    std::shared_ptr<const hf::AudioClip> die1, die2;
    hf::Event<> OnDie{"DieEffect.OnDie"};

    void Inject(hf::Services& services) override;
    void Awake() override;

private:
    void Beat(ParticleBurst* dust, const std::shared_ptr<const hf::AudioClip>& clip);
    hf::Subscription die1Sub_, die2Sub_;
};
