/*
 * Turns the trigger's repeated signals into one onEnter and one onExit per visit, with isEnter as
 * the latch.
 */
#include "game/teammates/InteractibleTeammate.h"

#include "game/zombies/PlayerTrigger.h"

void InteractibleTeammate::Awake() {
    if (!sphereCollider) return;
    enterSub_ = sphereCollider->onEnter.Subscribe([this] { Enter(); });
    // A stay counts as an entry, so a player still inside after OnDisable cleared the latch is
    // noticed again.
    staySub_ = sphereCollider->onStay.Subscribe([this] { Enter(); });
    exitSub_ = sphereCollider->onExit.Subscribe([this] { Exit(); });
    FiredRadius();
}

void InteractibleTeammate::Enter() {
    if (isEnter) return;
    isEnter = true;
    onEnter.Raise();
}

void InteractibleTeammate::Exit() {
    if (!isEnter) return;
    isEnter = false;
    onExit.Raise();
}

void InteractibleTeammate::OnDisable() { Exit(); }

void InteractibleTeammate::RecuitRadius() {
    if (sphereCollider) sphereCollider->radius = recuitRadius;
}

void InteractibleTeammate::FiredRadius() {
    if (sphereCollider) sphereCollider->radius = firedRadius;
}
