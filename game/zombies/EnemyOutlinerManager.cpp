/*
 * Passes contacts of colliders tagged Enemy on to the EnemyOutLine of the same object: entering or
 * staying asks for the highlight, leaving withdraws it.
 */
#include "game/zombies/EnemyOutlinerManager.h"

#include "engine/physics/Collider.h"
#include "game/zombies/EnemyOutLine.h"

void EnemyOutlinerManager::Touch(hf::Collider& other) {
    if (!other.CompareTag("Enemy")) return;
    if (auto* outline = other.gameObject().GetComponent<EnemyOutLine>()) outline->Indicate();
}

void EnemyOutlinerManager::OnTriggerExit(hf::Collider& other) {
    if (!other.CompareTag("Enemy")) return;
    if (auto* outline = other.gameObject().GetComponent<EnemyOutLine>()) outline->StopIndicate();
}
