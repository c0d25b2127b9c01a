/*
 * Activates the weapon, then runs the base Init, without which the following never starts.
 */
#include "game/teammates/ReadyToFight.h"

#include "game/teammates/Character.h"

void ReadyToFight::Init() {
    character->ActivateWeapon();
    FollowPlayerState::Init();
}
