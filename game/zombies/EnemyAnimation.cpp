/*
 * Translates the zombie's signals into parameters of the worn body's animator. Lasting states
 * (biting, running, walking, idling) are bools set together by Locomotion, while swings, hits and
 * death are one-off triggers. Without an animator the signals pass with no effect.
 */
#include "game/zombies/EnemyAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/ZombieModel.h"

void EnemyAnimation::Awake() {
    enemy = gameObject().GetComponent<Enemy>();
    const auto* model = gameObject().GetComponent<ZombieModel>();
    if (hf::GameObject* body = model ? model->Worn() : nullptr) anim = body->GetComponent<hf::Animator>();
    Enemy* e = enemy;
    if (!e) return;
    walkSub_ = e->onWalk.Subscribe([this] { Locomotion(false, false, true, false); });
    runSub_ = e->onRun.Subscribe([this] { Locomotion(false, true, false, false); });
    stopSub_ = e->onStop.Subscribe([this] { Locomotion(false, false, false, true); });
    bitingSub_ = e->onBiting.Subscribe([this] {
        Locomotion(true, false, false, false);
        // Drops a hit reaction still waiting, so it does not break into the eating.
        if (auto* a = anim) a->ResetTrigger("Damage");
    });
    attackSub_ = e->onAttack.Subscribe([this] {
        // A signal that arrives once the zombie is dead must not start a swing over its fall.
        if (auto* a = anim; a && enemy && !enemy->isDead) a->SetTrigger("Attack");
    });
    damageSub_ = e->onTakeDamage.Subscribe([this] {
        if (auto* a = anim) a->SetTrigger("Damage");
    });
    deathSub_ = e->onDeath.Subscribe([this] {
        if (auto* a = anim) {
            // Requests still waiting from earlier hits or swings are withdrawn first, so that they
            // do not compete with the fall.
            a->ResetTrigger("Damage");
            a->ResetTrigger("Attack");
            a->SetTrigger("Die");
        }
    });
}

// Writes all four on each call, so the state being left is switched off along with the new one
// coming on.
void EnemyAnimation::Locomotion(bool biting, bool run, bool walk, bool idle) {
    auto* a = anim;
    if (!a) return;
    a->SetBool("Biting", biting);
    a->SetBool("Run", run);
    a->SetBool("Walk", walk);
    a->SetBool("Idle", idle);
}
