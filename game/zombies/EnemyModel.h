#pragma once
// A zombie's numbers: its kind's data, scaled by the wave's multipliers at each set-up.
#include "engine/core/Component.h"
#include "game/zombies/EnemyData.h"

#include <string>

class EnemyModel final : public hf::Component {
public:
    EnemyData enemyData;
    std::string kind;  // the content name of the kind, for tools

    int maxHealth = 0;  // of the current set-up
    int damage = 0;     // per bite, of the current set-up
    float walkSpeed = 0.f;
    float runSpeed = 0.f;
    float attackDistance = 0.f;
    float findTargetDistance = 0.f;

    // Each product is truncated toward zero.
    void Setup(float Xhealth, float Xdamage);

    void Awake() override;
};
