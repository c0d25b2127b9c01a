/*
 * Takes a teammate out in two legs: point tells which leg he is on, and isFirstTime that its
 * arrival is still to be handled. The first arrival opens the gate and starts a wait, whose end
 * calls Hide for the second leg.
 */
#include "game/teammates/LeftZoneAtNightState.h"

#include "game/teammates/Character.h"
#include "game/teammates/Teammate.h"
#include "game/teammates/Health.h"

void LeftZoneAtNightState::Init() {
    point = 0;
    character->SetSpeed(character->teammate->mateData.moveSpeed);
    character->ListenAfterWait([this] { Hide(); });
    target = character->exitPoint;
    character->GoTo(target, "walk");
}

void LeftZoneAtNightState::Run() {
    if (!isFirstTime || character->DistanceTo(target) >= Character::ArrivalDistance) return;
    isFirstTime = false;
    character->StandStill("walk");
    if (point != 0) return;  // at the hiding point: he stays
    character->OpenGate();
    // Equal bounds make the wait exactly one second.
    waiterCor = character->Waiter(1, 1);
    point = 1;
}

void LeftZoneAtNightState::Hide() {
    isFirstTime = true;
    target = character->exitPoint2;
    character->GoTo(target, "walk");
    if (character->health) character->health->SwithOffCollider();
}

void LeftZoneAtNightState::DeInit() {
    character->StopRoutine(waiterCor);
    character->StandStill("walk");
    character->StopListening();
}
