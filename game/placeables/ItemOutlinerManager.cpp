/*
 * Turns trigger events into highlight calls: a collider whose own game object has an IItem is
 * indicated on entering, and others are ignored.
 */
#include "game/placeables/ItemOutlinerManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/IItem.h"

void ItemOutlinerManager::OnTriggerEnter(hf::Collider& other) {
    if (auto* item = other.gameObject().GetComponent<IItem>()) item->Indicate();
}

void ItemOutlinerManager::OnTriggerExit(hf::Collider& other) {
    if (auto* item = other.gameObject().GetComponent<IItem>()) item->StopIndicate();
}
