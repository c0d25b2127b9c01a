#include "game/zombies/EnemyModel.h"

void EnemyModel::Awake() {
    walkSpeed = enemyData.walkSpeed;
    runSpeed = enemyData.runSpeed;
    attackDistance = enemyData.attackDistance;
    findTargetDistance = enemyData.findTargetDistance;
}

void EnemyModel::Setup(float Xhealth, float Xdamage) {
    // Multiplied in float: 10 x 0.7f is exactly 7 there, but 6.99999988 in double, which truncates to 6.
    maxHealth = static_cast<int>(static_cast<float>(enemyData.health) * Xhealth);
    damage = static_cast<int>(static_cast<float>(enemyData.damage) * Xdamage);
}
