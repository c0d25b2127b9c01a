/*
 * Counts a crop's carried stock, telling listeners of each change, and slides its model up into
 * the hand or back down, with inHand_ keeping the two moves paired.
 */
#include "game/player/Vegetable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/PlayerHealth.h"

void Vegetable::ChangeCount(int delta) {
    count += delta;
    onChangeCount.Raise(type, count);
}

// The count drops before any event is raised, so a listener reading it sees the stock after this
// meal.
void Vegetable::Use() {
    count -= 1;
    PlayerHealth::onHeal.Raise(healPoints);
    OnUse.Raise();
    onChangeCount.Raise(type, count);
}

void Vegetable::Active() { StartRoutine(RaiseLater()); }

hf::Routine Vegetable::RaiseLater() {
    co_await hf::WaitSeconds(RaiseDelay);
    Activate();
}

void Vegetable::Activate() {
    hf::Log::Info("activate");
    if (inHand_) return;
    inHand_ = true;
    if (auto* m = vegetableModel.Get()) m->transform().Translate(m->transform().up() * HandOffset);
}

void Vegetable::Deactivate() {
    hf::Log::Info("DEactivate");
    if (!inHand_) return;
    inHand_ = false;
    if (auto* m = vegetableModel.Get()) m->transform().Translate(-m->transform().up() * HandOffset);
}
