#pragma once
// The numbers of one kind of zombie, from content/zombies.json.
struct EnemyData {
    int health = 100;                 // hit points, > 0
    int damage = 10;                  // per bite, >= 0
    float walkSpeed = 0.8f;           // m/s, agent speed while patrolling
    float runSpeed = 2.8f;            // m/s, agent speed while pursuing
    float attackDistance = 1.6f;      // m, radius of the attack sphere
    float findTargetDistance = 14.f;  // m, radius of the detection sphere
};
