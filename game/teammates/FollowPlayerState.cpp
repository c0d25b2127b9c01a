/*
 * Alternates between walking to the player and waiting near him. waiterCor tells the phases apart:
 * Move sets it to 0, and Run starts a wait only from 0, so frames spent near the player don't pile
 * up waits.
 */
#include "game/teammates/FollowPlayerState.h"

#include "game/player/PlayerInstance.h"
#include "game/teammates/Character.h"

void FollowPlayerState::Init() {
    target = PlayerInstance::Position();
    character->ListenAfterWait([this] { AfterWait(); });
    Move();
}

void FollowPlayerState::Move() {
    waiterCor = 0;
    target = PlayerInstance::Position();
    character->GoTo(target, WalkBool(), IdleBool());
}

void FollowPlayerState::Run() {
    target = PlayerInstance::Position();
    if (character->DistanceTo(target) > stoppingDistance || waiterCor != 0) {
        character->KeepGoingTo(target);
        return;
    }
    character->StandStill(WalkBool(), IdleBool());
    waiterCor = character->Waiter(WaitMin, WaitEnd);
}

void FollowPlayerState::AfterWait() {
    // Bounds of 5 and 10 give a wait of 5 to 9 whole seconds.
    if (character->DistanceTo(PlayerInstance::Position()) > stoppingDistance) Move();
    else waiterCor = character->Waiter(WaitMin, WaitEnd);
}

void FollowPlayerState::DeInit() {
    character->StopRoutine(waiterCor);
    character->StopListening();
    character->SetBool(WalkBool(), false);
    character->SetBool(IdleBool(), false);
}
