/*
 * Turns aiming at a zombie into timed attacks and passes on the use key. Update checks the
 * crosshair and starts or cancels one delayed routine, which ends in Attack; hasHitEnemy separates
 * the first attack on a target from the repeats, and canAttack is false while a routine waits.
 * Events keep the weapon's reach, the aiming state and the player's death up to date.
 */
#include "game/player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/core/CrosshairProbe.h"
#include "game/player/AimRay.h"
#include "game/player/PlayerHealth.h"
#include "game/player/TPSController.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/WeaponModel.h"

namespace {
bool IsZombie(const hf::Collider& c) { return c.CompareTag("Enemy") || c.CompareTag("EnemyHead"); }
}  // namespace

void PlayerController::Start() {
    deathSub_ = PlayerHealth::onDeath.Subscribe([this] { Deactivate(); });
    weaponSub_ = WeaponManager::onChangeWeapon.Subscribe([this](WeaponName name, WeaponModel* model) { SetDistance(name, model); });
    aimSub_ = TPSController::onCanShoot.Subscribe([this](bool aiming) { isAiming = aiming; });
}

void PlayerController::Update() {
    if (currentWeaponDistance != 0.f) {
        if (!isAiming || !EnemyInCrosshair()) {
            // Losing the target drops the waiting attack, and the next one aimed at counts as new.
            hasHitEnemy = false;
            CancelAttack();
        } else if (!hasHitEnemy) {
            hasHitEnemy = true;
            StartAttack(attackDelay);
        } else if (canAttack) {
            // canAttack turns true once the previous attack has gone off, so attacks come
            // RepeatDelay plus up to about a frame apart.
            StartAttack(RepeatDelay);
        }
    }
    if (hf::Input::GetKeyDown(hf::Key::F)) Use();
    if (hf::Input::GetKeyDown(hf::Key::Q)) {
        hf::Input::SetCursorLocked(!hf::Input::cursorLocked());
        islock = !islock;
    } else if (!hf::Input::cursorLocked() && hf::Input::GetMouseButtonDown(hf::MouseButton::Left) &&
               !hf::Input::IsMouseOverWidget()) {
        // A click on the view rather than on a button takes the mouse for looking around: what a
        // newcomer tries first.
        hf::Input::SetCursorLocked(true);
        islock = true;
    }
}

bool PlayerController::EnemyInCrosshair() {
    if (!probe_) probe_ = gameObject().GetComponent<CrosshairProbe>();
    CrosshairProbe* probe = probe_.Get();
    const CrosshairView* view = probe ? probe->View() : nullptr;
    // Without a probe or a view there is no ray to aim along, so no attack starts.
    if (!view) return false;
    hf::RaycastHit hit;
    if (!AimRaycast(view->ray, currentWeaponDistance, hf::kAllLayers, gameObject(), IsZombie, hit)) return false;
    return IsZombie(*hit.collider);
}

void PlayerController::StartAttack(float delay) {
    CancelAttack();
    attackRoutine_ = StartRoutine(AttackAfterDelay(delay));
}

void PlayerController::CancelAttack() {
    if (attackRoutine_) StopRoutine(attackRoutine_);
    attackRoutine_ = 0;
    canAttack = true;
}

hf::Routine PlayerController::AttackAfterDelay(float delay) {
    canAttack = false;
    co_await hf::WaitSeconds(delay);
    Attack();
    canAttack = true;
    attackRoutine_ = 0;
}

void PlayerController::Attack() {
    // A routine started before death can still get here, so the check has to be made at this
    // point.
    if (!isActive) return;
    onAttack.Raise();
    if (auto* arsenal = WeaponManager::Instance()) arsenal->Attack();
    // With a reach of 40 m the shot is heard up to 50 m away.
    onAttackSound.Raise(currentWeaponDistance + HearingMargin);
}

void PlayerController::Use() {
    if (isActive) onUse.Raise();
}

void PlayerController::SetDistance(WeaponName, WeaponModel* weaponModel) {
    if (weaponModel) {
        currentWeaponDistance = weaponModel->shootDistance;
        attackDelay = 0.f;
    } else {
        // Empty hands: a distance of 0 makes Update skip the trigger.
        currentWeaponDistance = 0.f;
    }
}
