/*
 * Taking an item hides it before the static event offers its weapon and rounds, so listeners
 * receive an object that is already inactive.
 */
#include "game/weapons/WeaponItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void WeaponItem::TakeItem(bool) {
    onTake.Raise();
    takeHook.Raise();
    gameObject().SetActive(false);
    onTakeWeapon.Raise(weaponName, ammoCount, &gameObject());
}

void WeaponItem::Indicate() {
    if (auto* o = outline.Get()) o->outline = true;
}

void WeaponItem::StopIndicate() {
    if (auto* o = outline.Get()) o->outline = false;
}
