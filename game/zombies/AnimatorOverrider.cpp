/*
 * On the zombie's death event, swaps the clip of the "Die" state for a random one from deathClips,
 * using the animator of the body the model wears.
 */
#include "game/zombies/AnimatorOverrider.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/ZombieModel.h"

void AnimatorOverrider::Awake() {
    enemy = gameObject().GetComponent<Enemy>();
    const auto* model = gameObject().GetComponent<ZombieModel>();
    if (hf::GameObject* body = model ? model->Worn() : nullptr) anim = body->GetComponent<hf::Animator>();
    if (auto* e = enemy) deathSub_ = e->onDeath.Subscribe([this] { PickDeath(); });
}

void AnimatorOverrider::PickDeath() {
    auto* a = anim;
    // Leaving here keeps isfirst true, so a later death tries again.
    if (!isfirst || !a || deathClips.empty() || !a->controller() || a->controller()->layers.empty()) return;
    const auto& base = a->controller()->layers.front();
    const int state = base.FindState(nameStateIdle);
    if (state < 0) return;
    const auto pick = static_cast<std::size_t>(hf::Random::Range(0, static_cast<int>(deathClips.size())));
    // The override is keyed by the state's own clip name, so the controller's states stay
    // unchanged.
    a->SetClipOverride(base.states[static_cast<std::size_t>(state)].clip.name, deathClips[pick]);
    isfirst = false;
}
