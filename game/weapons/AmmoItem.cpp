/*
 * Tells listeners the weapon, count and object of a box before deactivating it, and switches its
 * outline on request.
 */
#include "game/weapons/AmmoItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void AmmoItem::TakeItem(bool) {
    onTakeAmmo.Raise(weaponName, ammoCount, &gameObject());
    gameObject().SetActive(false);
}

void AmmoItem::Indicate() {
    if (auto* o = outline.Get()) o->outline = true;
}

void AmmoItem::StopIndicate() {
    if (auto* o = outline.Get()) o->outline = false;
}
