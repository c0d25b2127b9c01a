#pragma once
// The automatic trigger: while the player aims and the screen centre rests on a zombie, it asks
// the weapon in the hands to attack, first after a short delay, then about every 0.2 s. Also the
// use key (F) and the desktop cursor lock (Q).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"
#include "game/weapons/WeaponTypes.h"


class CrosshairProbe;
class WeaponModel;

class PlayerController final : public hf::Component {
public:
    static constexpr float RepeatDelay = 0.2f;  // s between attacks while a zombie stays in the crosshair
    static constexpr float HearingMargin = 10.f;  // m a shot is heard beyond the weapon's reach

    static inline hf::Event<> onAttack{"PlayerController.onAttack"};
    static inline hf::Event<float> onAttackSound{"PlayerController.onAttackSound"};
    static inline hf::Event<> onUse{"PlayerController.onUse"};

    bool isActive = true;
    float currentWeaponDistance = 40.f;  // m; 0 switches the trigger off
    bool canAttack = true;
    float attackDelay = 0.2f;            // s before the first attack on a newly aimed zombie
    bool hasHitEnemy = false;
    bool islock = false;
    bool isAiming = false;

    void Attack();
    void Use();
    void Deactivate() { isActive = false; }
    void SetDistance(WeaponName weaponName, WeaponModel* weaponModel);

    void Start() override;
    void Update() override;

private:
    bool EnemyInCrosshair();
    void StartAttack(float delay);
    void CancelAttack();
    hf::Routine AttackAfterDelay(float delay);

    hf::RoutineId attackRoutine_ = 0;
    hf::Handle<CrosshairProbe> probe_;  // on the player
    hf::Subscription deathSub_, weaponSub_, aimSub_;
};
