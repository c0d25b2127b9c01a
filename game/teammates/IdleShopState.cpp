/*
 * Moves a candidate between randomly drawn points. Move picks one and sets ismove; Run clears it
 * on arrival and starts the waiter, whose end calls Move again.
 */
#include "game/teammates/IdleShopState.h"

#include "game/teammates/Character.h"
#include "game/teammates/Teammate.h"

namespace {
// Compared with a strict greater-than, so 81 to 99 pass: 19 draws in 100.
constexpr int SoundChanceAbove = 80;  // of a draw from 0 to 99
}

void IdleShopState::Init() {
    character->SetSpeed(character->teammate->mateData.moveSpeed);
    Move();
    character->ListenAfterWait([this] { Move(); });
}

void IdleShopState::Move() {
    ismove = true;
    const int count = static_cast<int>(character->shopwayPoint.size());
    if (count == 0) return;
    int pick = character->Draw(0, count);
    // Redrawn once only, so the same point can still come up: with four points, 1 time in 16
    // instead of 1 in 4.
    if (pick == currentPoint) pick = character->Draw(0, count);
    currentPoint = pick;
    target = character->shopwayPoint[static_cast<std::size_t>(pick)];
    character->GoTo(target, "walk");
    if (character->Draw(0, 100) > SoundChanceAbove) character->PlayIdleWalkAudio();
}

void IdleShopState::Run() {
    if (!ismove || character->DistanceTo(target) >= stopDistance) return;
    ismove = false;
    if (character->Draw(0, 100) > SoundChanceAbove) character->PlayIdleWStayAudio();
    character->StandStill("walk");
    waiterCor = character->Waiter(static_cast<int>(waittime.x), static_cast<int>(waittime.y));
}

void IdleShopState::DeInit() {
    character->StopRoutine(waiterCor);
    character->StopListening();
    character->StandStill("walk");
}
