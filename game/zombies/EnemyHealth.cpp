/*
 * Keeps a zombie's hit points and decides between a hit and a death. OnEnable closes it to damage
 * and BecomeReady opens it again after the delay; TakeDamage then lowers the points and signals
 * the result through the Enemy.
 */
#include "game/zombies/EnemyHealth.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyHead.h"
#include "game/zombies/EnemyModel.h"
#include "game/zombies/ZombieModel.h"

#include <algorithm>

void EnemyHealth::Awake() {
    enemy = gameObject().GetComponent<Enemy>();
    model_ = gameObject().GetComponent<EnemyModel>();
    const auto* model = gameObject().GetComponent<ZombieModel>();
    // The search includes inactive children, and a body without a head leaves headCollider as it
    // was.
    if (hf::GameObject* body = model ? model->Worn() : nullptr)
        if (auto* head = body->GetComponentInChildren<EnemyHead>(true)) headCollider = head->gameObject().GetComponent<hf::Collider>();
}

void EnemyHealth::OnEnable() {
    readyToDamage = false;
    SwitchColliders(false);
    StartRoutine(BecomeReady());
}

void EnemyHealth::SwitchColliders(bool on) {
    if (auto* c = capsuleCollider) c->SetEnabled(on);
    if (auto* c = headCollider) c->SetEnabled(on);
}

hf::Routine EnemyHealth::BecomeReady() {
    co_await hf::WaitSeconds(ReadyDelay);
    SwitchColliders(true);
    readyToDamage = true;
}

void EnemyHealth::ResetHealth() {
    if (auto* m = model_) heath = static_cast<float>(m->maxHealth);
}

void EnemyHealth::TakeDamage(int damage) {
    if (!readyToDamage) return;
    const float maxHealth = model_ ? static_cast<float>(model_->maxHealth) : 0.f;
    // Clamping keeps overkill at zero: 30 points less 50 give 0, not -20. Without a model the
    // upper limit is 0, so any hit kills.
    heath = std::clamp(heath - static_cast<float>(damage), 0.f, maxHealth);
    // Raised before the hit or death signal, so listeners such as the health bar already have the
    // new value.
    onNewHealth.Raise(heath);
    Enemy* e = enemy;
    if (heath > 0.f) {
        if (e) e->onTakeDamage.Raise();
        return;
    }
    heath = 0.f;
    if (e) {
        e->onDeath.Raise();
        e->isDead = true;
    }
    SwitchColliders(false);
}
