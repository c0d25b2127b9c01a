/*
 * Runs two routines while the thrower is on: Pulse opens a one-frame firing window and Burn drains
 * the fuel. Update casts a ray only in that window and damages the enemy it hits. Deactivate stops
 * both routines, whether called from outside or by Burn when the fuel runs out.
 */
#include "game/placeables/FlameThrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Text.h"
#include "game/core/IDamageable.h"
#include "game/placeables/ObjectManager.h"
#include "game/player/TPSController.h"
#include "game/zombies/FireFXDamage.h"

#include <algorithm>
#include <string>

void FlameThrower::Awake() {
    InteractibleObjects::Awake();
    if (auto* slots = ObjectManager::Instance()) fuelCount = slots->GetFuelCountForThrower();
    aimSub_ = TPSController::onAim.Subscribe([this](bool a) { Aim(a); });
}

void FlameThrower::OnDestroy() { aimSub_.Reset(); }

void FlameThrower::InHand() {
    InteractibleObjects::InHand();
    // The count is read again each time the thrower is taken in hand, replacing the local copy
    // before it is displayed.
    if (auto* slots = ObjectManager::Instance()) fuelCount = slots->GetFuelCountForThrower();
    ShowFuel();
}

void FlameThrower::ShowFuel() {
    if (auto* t = fuelText.Get()) t->text = std::to_string(static_cast<int>(fuelCount));
}

void FlameThrower::Activate() {
    if (!IsHasFuel()) return;
    InteractibleObjects::Activate();
    if (!pulse_) pulse_ = StartRoutine(Pulse());
    if (burn_) return;
    // The last drop burns at once and switches the flame off before the start returns.
    const hf::RoutineId burn = StartRoutine(Burn());
    // Storing the id of a routine that has already ended would make the next Activate return early
    // and burn no fuel.
    if (isActive) burn_ = burn;
}

void FlameThrower::Deactivate() {
    InteractibleObjects::Deactivate();
    isNeedFire = false;
    if (pulse_) StopRoutine(pulse_);
    if (burn_) StopRoutine(burn_);
    pulse_ = burn_ = 0;
}

hf::Routine FlameThrower::Pulse() {
    for (;;) {
        isNeedFire = true;
        if (auto* p = particles.Get()) p->Play();
        // The flag stays up for a single frame, so one pulse does not deal its damage on several
        // frames.
        co_await hf::NextFrame();
        isNeedFire = false;
        co_await hf::WaitSeconds(PulsePause);
    }
}

// The reserve never goes below empty: the last step stops at 0.
hf::Routine FlameThrower::Burn() {
    while (fuelCount > 0.f) {
        fuelCount = std::max(0.f, fuelCount - FuelStep);
        onUpdateFuel.Raise(fuelCount);
        ShowFuel();
        if (fuelCount <= 0.f) {
            // Cleared first, so Deactivate does not try to stop the very routine that is calling
            // it.
            burn_ = 0;
            Deactivate();
            co_return;
        }
        co_await hf::WaitSeconds(FuelPause);
    }
    burn_ = 0;
}

bool FlameThrower::FlameRay(glm::vec3& origin, glm::vec3& direction) const {
    const hf::Camera* camera = hf::Camera::main();
    // Aiming without a main camera falls back to the nozzle.
    if (aim && camera) {
        origin = camera->transform().position();
        direction = glm::normalize(camera->transform().forward());
        return true;
    }
    const hf::GameObject* nozzle = pointOfShoot.Get();
    if (!nozzle) return false;
    origin = nozzle->transform().position();
    direction = glm::normalize(nozzle->transform().forward());
    return true;
}

void FlameThrower::Update() {
    if (!isActive || !isNeedFire) return;
    glm::vec3 origin, direction;
    if (!FlameRay(origin, direction)) return;
    hf::RaycastHit hit;
    // The first hit within the layer mask decides: if it is not tagged Enemy, nothing behind it
    // burns.
    if (!hf::Physics::Raycast(origin, direction, flameDistance, hit, enemyLayer, hf::QueryTriggerInteraction::Ignore)) return;
    if (!hit.collider->CompareTag("Enemy")) return;
    hf::Log::Info("Enemy+++++++++++");
    if (auto* target = hit.collider->gameObject().GetComponentInParent<IDamageable>()) {
        target->TakeDamage(damage);
        // The burning effect is optional; a target without it still takes the damage.
        if (auto* fire = hit.collider->gameObject().GetComponentInParent<FireFXDamage>()) fire->ShowFire();
    }
}
