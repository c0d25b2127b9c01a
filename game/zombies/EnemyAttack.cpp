/*
 * Turns a swing into a bite that lands only if the player is still in front. Swing answers the
 * zombie's onAttack and refreshes the damage, Bite waits and checks again, and PlayerInReach picks
 * the target with a ray.
 */
#include "game/zombies/EnemyAttack.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyModel.h"

void EnemyAttack::Awake() {
    enemy = gameObject().GetComponent<Enemy>();
    if (auto* e = enemy) attackSub_ = e->onAttack.Subscribe([this] { Swing(); });
}

void EnemyAttack::Swing() {
    Enemy* e = enemy;
    if (!e || e->isDead || !PlayerStates::isAlive) return;
    if (auto* model = e->enemyModel) damage = model->damage;
    StartRoutine(Bite());
}

hf::Routine EnemyAttack::Bite() {
    co_await hf::WaitSeconds(BiteDelay);
    Enemy* e = enemy;
    // The zombie may have died during the wait, which cancels the bite.
    if (!e || e->isDead) co_return;
    PlayerHealth* bitten = PlayerInReach();
    if (!bitten) co_return;
    // Raised before the damage is applied, so listeners run ahead of TakeDamage.
    onPlayerTakeDamage.Raise(damage);
    bitten->TakeDamage(damage);
    biteHook.Raise();
}

PlayerHealth* EnemyAttack::PlayerInReach() const {
    const hf::Transform& t = transform();
    // Trigger volumes (zones, pick-up spheres) never stand in a bite's way; the zombie's own
    // colliders are looked through.
    const auto hits = hf::Physics::RaycastAll(t.position() + t.up() * BiteHeight, t.forward(), BiteReach, hf::kAllLayers,
                                              hf::QueryTriggerInteraction::Ignore);
    for (const auto& hit : hits) {
        const hf::GameObject& o = hit.collider->gameObject();
        if (o.transform().IsPartOf(t)) continue;
        // The first foreign collider in the list decides: one with no PlayerHealth on it or its
        // parents gives null, so it blocks the bite.
        return o.GetComponentInParent<PlayerHealth>();
    }
    return nullptr;
}
