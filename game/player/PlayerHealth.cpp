/*
 * Holds the player's health, takes hits and healing from static events and reports the changes to
 * the bar. Each hit the player survives restarts the one regeneration routine.
 */
#include "game/player/PlayerHealth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/PlayerModel.h"
#include "game/weapons/WeaponManager.h"

#include <algorithm>
#include <string>

void PlayerHealth::Start() {
    if (!playerModel) playerModel = gameObject().GetComponent<PlayerModel>();
    // Without a model the maximum is 0, which counts as dead, so hits and healing are ignored.
    startheath = playerModel ? static_cast<float>(playerModel->startHealth) : 0.f;
    onBarCalibrate.Raise(startheath);
    heath = startheath;
    setDamageSub_ = onSetDamage.Subscribe([this](int damage) { TakeDamage(damage); });
    healSub_ = onHeal.Subscribe([this](float hp) { Heal(hp); });
}

void PlayerHealth::TakeDamage(int damage) {
    hf::Log::Info(std::to_string(damage));
    // The dead take no more hits: there is one death per life.
    if (heath <= 0.f) return;
    heath = std::clamp(heath - static_cast<float>(damage), 0.f, startheath);
    onBarUpdate.Raise(heath);
    // Stops the running regeneration: a surviving hit starts the full delay again, and the dead
    // don't heal.
    StopAllRoutines();
    if (heath <= 0.f) {
        onTakeIntDamage.Raise(heath);
        if (auto* arsenal = WeaponManager::Instance()) arsenal->Death();
        onDeath.Raise();
        takeDamageHook.Raise();
        deadHook.Raise();
        heath = 0.f;
        return;
    }
    StartRoutine(HealthRepair());
    onTakeDamage.Raise();
    onTakeIntDamage.Raise(heath);
    takeDamageHook.Raise();
}

void PlayerHealth::Heal(float hp) {
    if (heath <= 0.f) return;
    if (heath < startheath) heath = std::min(heath + hp, startheath);
    onBarUpdate.Raise(heath);
}

hf::Routine PlayerHealth::HealthRepair() {
    co_await hf::WaitSeconds(RepairDelay);
    for (;;) {
        if (heath < startheath) {
            // From 92 of 100 the first step gives 97 and the next is capped at 100. The loop keeps
            // running at full health until a hit stops it.
            heath = std::min(heath + RepairPoints, startheath);
            onBarShake.Raise();
        } else {
            heath = startheath;
        }
        onBarUpdate.Raise(heath);
        co_await hf::WaitSeconds(RepairInterval);
    }
}
