#pragma once
// The two beats of a boss's fall: each raises dust and a thud.
#include "engine/core/Event.h"
#include "game/zombies/BossBeatEffect.h"

#include <memory>

class DieEffect final : public BossBeatEffect {
public:
    DustPuff* die1Step = nullptr;
    DustPuff* die2step = nullptr;
    std::shared_ptr<const hf::AudioClip> die1, die2;
    hf::Event<> OnDie{"DieEffect.OnDie"};

    void Inject(hf::Services& services) override;

private:
    void Follow(BossAnimationEvents& events) override;
    hf::Subscription die1Sub_, die2Sub_;
};
