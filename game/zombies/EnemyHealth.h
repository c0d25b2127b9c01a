#pragma once
// A zombie's hit points and the colliders rays hit: the body (tag "Enemy") and the head (tag
// "EnemyHead", optional). For its first second in play a zombie cannot be hit at all.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/IDamageable.h"

namespace hf {
class Collider;
}
class Enemy;
class EnemyModel;

class EnemyHealth final : public hf::Component, public IDamageable {
public:
    static constexpr float ReadyDelay = 1.f;  // s after coming into play before it can be hurt

    hf::Event<float> onNewHealth;
    Enemy* enemy = nullptr;
    float heath = 0.f;
    hf::Collider* capsuleCollider = nullptr;
    hf::Collider* headCollider = nullptr;
    bool readyToDamage = false;

    // The one way anything hurts a zombie: weapons, teammates, the chainsaw and the flamethrower.
    void TakeDamage(int damage) override;
    // Full hit points of the current set-up.
    void ResetHealth();

    void Awake() override;
    void OnEnable() override;

private:
    hf::Routine BecomeReady();
    void SwitchColliders(bool on);
    EnemyModel* model_ = nullptr;
};
