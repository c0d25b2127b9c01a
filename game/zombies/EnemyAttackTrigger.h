#pragma once
// The attack cycle: while the player stands within reach the zombie swings 0.3 s after the player
// came in and every 2 s after that; the player must stay out of reach 0.3 s before it follows.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Enemy;
class PlayerTrigger;

class EnemyAttackTrigger final : public hf::Component {
public:
    static constexpr float SwingDelay = 0.3f;     // s before each swing
    static constexpr float SwingRecovery = 1.7f;  // s after each swing
    static constexpr float CoolDown = 0.3f;       // s out of reach before it follows

    Enemy* enemy = nullptr;
    PlayerTrigger* col = nullptr;  // the attack sphere
    hf::RoutineId attackRoutine = 0;
    hf::RoutineId coolDownRoutine = 0;

    void Awake() override;
    void Start() override;

private:
    void PlayerEntered();
    void PlayerStays();
    void PlayerLeft();
    bool EnemyAlive() const;
    hf::Routine Attack();
    hf::Routine FollowAfterCoolDown();
    hf::Subscription enterSub_, staySub_, exitSub_;
};
