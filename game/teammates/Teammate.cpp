/*
 * Turns the roster's calls into events for one teammate's behaviour and keeps his talk radius in
 * step: calls for a hired man set RecuitRadius, the others FiredRadius. The interaction zone's
 * enter and exit come back out as onReadyInteract. Without a zone only the radius and the talk
 * signal are lost.
 */
#include "game/teammates/Teammate.h"

#include "game/teammates/InteractibleTeammate.h"

void Teammate::Awake() {
    if (!interactibleTeammate) return;
    enterSub_ = interactibleTeammate->onEnter.Subscribe([this] { ReadyToInteract(); });
    exitSub_ = interactibleTeammate->onExit.Subscribe([this] { StopInteract(); });
}

// The flag changes before the event, so a listener that reads isHired sees the new value.
void Teammate::Recuit() {
    isHired = true;
    onActivateJob.Raise();
    if (interactibleTeammate) interactibleTeammate->RecuitRadius();
}

void Teammate::Fired() {
    isHired = false;
    onDeactivateJob.Raise();
    if (interactibleTeammate) interactibleTeammate->FiredRadius();
}

void Teammate::DayWhenNotHired() {
    if (interactibleTeammate) interactibleTeammate->FiredRadius();
    onDayNotHiredCome.Raise();
}

void Teammate::NightWhenNotHired() {
    if (interactibleTeammate) interactibleTeammate->FiredRadius();
    onNightNotHiredCome.Raise();
}

void Teammate::DayWhenHired() {
    if (interactibleTeammate) interactibleTeammate->RecuitRadius();
    onDayHiredCome.Raise();
}

void Teammate::NightWhenHired() {
    if (interactibleTeammate) interactibleTeammate->RecuitRadius();
    onNightHiredCome.Raise();
}

void Teammate::ReadyToInteract() { onReadyInteract.Raise(this, true); }
void Teammate::StopInteract() { onReadyInteract.Raise(this, false); }
