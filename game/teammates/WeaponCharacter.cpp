/*
 * Passes the rifle pose's shot on as its own two events and switches the back and hand models
 * oppositely, starting with the rifle on his back.
 */
#include "game/teammates/WeaponCharacter.h"

#include "engine/core/GameObject.h"
#include "game/teammates/AnimatorIKTeammate.h"

void WeaponCharacter::Awake() {
    if (animatorIK) shotSub_ = animatorIK->onShot.Subscribe([this] { Shot(); });
    Show(false);
}

void WeaponCharacter::Shot() {
    OnShot.Raise();
    onShot.Raise();
}

void WeaponCharacter::Show(bool inHands) {
    isActive = inHands;
    if (auto* o = weaponOnBack.Get()) o->SetActive(!inHands);
    if (auto* o = weaponOnHand.Get()) o->SetActive(inHands);
}
