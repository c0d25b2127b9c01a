/*
 * Swaps a crawler's two capsules on the zombie's attack and move signals, and switches the upright
 * one off at death.
 */
#include "game/zombies/ColliderCrawl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/zombies/Enemy.h"

void ColliderCrawl::Awake() {
    enemy = gameObject().GetComponent<Enemy>();
    Enemy* e = enemy;
    if (!e) return;
    attackSub_ = e->onAttack.Subscribe([this] { Upright(true); });
    moveSub_ = e->onMoveToPlayer.Subscribe([this] { Upright(false); });
    deathSub_ = e->onDeath.Subscribe([this] {
        if (auto* v = capsuleV) v->SetEnabled(false);
    });
}

// One flag drives both, so a single call never leaves the two capsules enabled together.
void ColliderCrawl::Upright(bool upright) {
    if (auto* v = capsuleV) v->SetEnabled(upright);
    if (auto* h = capsuleH) h->SetEnabled(!upright);
}
