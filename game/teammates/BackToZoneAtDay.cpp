/*
 * Walks a character in by two legs, first to enterPoint and then to exitPoint, with a wait at the
 * gate between them. The wait's end reaches StepToNextPoint through the character's after-wait
 * event.
 */
#include "game/teammates/BackToZoneAtDay.h"

#include "game/teammates/Character.h"
#include "game/teammates/Teammate.h"
#include "game/teammates/Health.h"
#include "game/teammates/IdleShopState.h"

void BackToZoneAtDay::Init() {
    point = 0;
    character->SetSpeed(character->teammate->mateData.runSpeed);
    character->ListenAfterWait([this] { StepToNextPoint(); });
    target = character->enterPoint;
    character->GoTo(target, "run");
}

void BackToZoneAtDay::Run() {
    // isFirstTime lets each arrival count once; it stays false during the wait, so Run idles until
    // StepToNextPoint sets it again.
    if (!isFirstTime || character->DistanceTo(target) >= Character::ArrivalDistance) return;
    isFirstTime = false;
    if (point == 0) {
        character->StandStill("run");
        character->OpenGate();
        waiterCor = character->Waiter(1, 1);
        point = 1;
        return;
    }
    if (character->health) character->health->SwithOnCollider();
    character->SetState(*character->idleShopState);
}

void BackToZoneAtDay::StepToNextPoint() {
    isFirstTime = true;
    target = character->exitPoint;
    character->GoTo(target, "run");
}

void BackToZoneAtDay::DeInit() {
    // Left in the middle of the wait, he must not be sent on to exitPoint by a late timer.
    character->StopRoutine(waiterCor);
    character->StandStill("run");
    character->StopListening();
}
