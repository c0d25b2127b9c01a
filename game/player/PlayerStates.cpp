/*
 * Revives the static flag at scene start and clears it on death.
 */
#include "game/player/PlayerStates.h"

#include "game/player/PlayerHealth.h"

void PlayerStates::Start() {
    isAlive = true;
    deathSub_ = PlayerHealth::onDeath.Subscribe([this] { Dead(); });
}
