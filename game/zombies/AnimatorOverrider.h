#pragma once
// Gives each zombie one of several death animations, picked at its first death and kept for good.
#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace hf {
class Animator;
}
class Enemy;

class AnimatorOverrider final : public hf::Component {
public:
    static constexpr const char* nameStateIdle = "Die";

    hf::Animator* anim = nullptr;
    std::vector<hf::AnimationClip> deathClips;
    Enemy* enemy = nullptr;
    bool isfirst = true;

    void Awake() override;

private:
    void PickDeath();
    hf::Subscription deathSub_;
};
