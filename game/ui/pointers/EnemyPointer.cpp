/*
 * Enters itself in PointerManager's enemy list when enabled and takes itself out on death or on
 * disable; after a death, the removal on disable finds no entry left.
 */
#include "game/ui/pointers/EnemyPointer.h"

#include "engine/core/GameObject.h"
#include "game/ui/pointers/PointerManager.h"
#include "game/zombies/Enemy.h"

void EnemyPointer::OnEnable() {
    if (auto* enemy = gameObject().GetComponent<Enemy>()) deathSub_ = enemy->onDeath.Subscribe([this] { DestroyPointer(); });
    if (auto* manager = PointerManager::Instance()) manager->AddToEnemyList(this);
}

void EnemyPointer::OnDisable() {
    deathSub_ = {};
    DestroyPointer();
}

void EnemyPointer::DestroyPointer() {
    if (auto* manager = PointerManager::Instance()) manager->RemoveFromEnemyList(this);
}
