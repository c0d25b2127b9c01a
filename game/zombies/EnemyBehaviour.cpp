/*
 * Gives every behaviour its zombie and navigation agent, and switches the agent off at death,
 * whichever behaviour is current.
 */
#include "game/zombies/EnemyBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/NavAgent.h"

void EnemyBehaviour::Awake() {
    enemy = gameObject().GetComponent<Enemy>();
    navAgent = gameObject().GetComponent<NavAgent>();
    if (auto* e = enemy)
        deathSub_ = e->onDeath.Subscribe([this] {
            if (auto* agent = navAgent) agent->Enable(false);
        });
}
