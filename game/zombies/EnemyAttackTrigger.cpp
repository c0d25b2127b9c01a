/*
 * Times a zombie's swings from the player's entering and leaving the attack sphere. Entering
 * starts the Attack loop, which raises onAttack on the Enemy; leaving starts a cool-down that ends
 * the loop and sends the zombie after the player.
 */
#include "game/zombies/EnemyAttackTrigger.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerStates.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyModel.h"
#include "game/zombies/PlayerTrigger.h"

void EnemyAttackTrigger::Awake() {
    enemy = gameObject().GetComponentInParent<Enemy>();
    col = gameObject().GetComponent<PlayerTrigger>();
    if (auto* c = col) {
        enterSub_ = c->onEnter.Subscribe([this] { PlayerEntered(); });
        staySub_ = c->onStay.Subscribe([this] { PlayerStays(); });
        exitSub_ = c->onExit.Subscribe([this] { PlayerLeft(); });
    }
}

// The radius waits for Start because it needs enemyModel, set in Enemy::Awake, and attackDistance,
// filled in EnemyModel::Awake.
void EnemyAttackTrigger::Start() {
    auto* e = enemy;
    if (auto* c = col; c && e && e->enemyModel) c->radius = e->enemyModel->attackDistance;
}

bool EnemyAttackTrigger::EnemyAlive() const {
    const Enemy* e = enemy;
    return e && !e->isDead;
}

void EnemyAttackTrigger::PlayerEntered() {
    // Back within reach: a pending cool-down is dropped and the cycle starts over.
    StopAllRoutines();
    coolDownRoutine = 0;
    if (auto* e = enemy) e->onStop.Raise();
    attackRoutine = StartRoutine(Attack());
    if (auto* e = enemy) e->onCantAttack.Raise();
}

void EnemyAttackTrigger::PlayerStays() {
    // The player's body lies within reach: the zombie eats.
    if (!PlayerStates::isAlive)
        if (auto* e = enemy) e->onBiting.Raise();
}

void EnemyAttackTrigger::PlayerLeft() {
    // The Attack loop keeps running through the cool-down, so a swing due in that time still
    // happens.
    if (PlayerStates::isAlive && EnemyAlive()) coolDownRoutine = StartRoutine(FollowAfterCoolDown());
}

hf::Routine EnemyAttackTrigger::Attack() {
    while (EnemyAlive()) {
        co_await hf::WaitSeconds(SwingDelay);
        // The zombie may have died during the wait; the check also guarantees that enemy is not
        // null on the next line. With entry at 0 s, swings fall at 0.3, 2.3 and 4.3 s.
        if (!EnemyAlive()) break;
        if (PlayerStates::isAlive) enemy->onAttack.Raise();
        co_await hf::WaitSeconds(SwingRecovery);
    }
}

hf::Routine EnemyAttackTrigger::FollowAfterCoolDown() {
    co_await hf::WaitSeconds(CoolDown);
    // The loop ends before the move signal, so no swing interrupts the new pursuit.
    StopRoutine(attackRoutine);
    attackRoutine = 0;
    coolDownRoutine = 0;
    if (auto* e = enemy) e->onMoveToPlayer.Raise();
}
