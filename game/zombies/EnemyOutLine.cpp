/*
 * Switches the outline of a zombie's model on and off on request, until its death.
 */
#include "game/zombies/EnemyOutLine.h"

#include "engine/core/GameObject.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/ZombieModel.h"

void EnemyOutLine::Awake() {
    enemy = gameObject().GetComponentInParent<Enemy>();
    if (auto* e = enemy) {
        zombieModel = e->gameObject().GetComponent<ZombieModel>();
        deathSub_ = e->onDeath.Subscribe([this] { DontneedIndicate(); });
    }
}

void EnemyOutLine::Show(bool on) {
    if (auto* model = zombieModel)
        if (auto* outline = model->outline) outline->SetOn(on);
}

void EnemyOutLine::Indicate() {
    if (isneed) Show(true);
}

void EnemyOutLine::StopIndicate() { Show(false); }

void EnemyOutLine::DontneedIndicate() {
    // Cleared on death, so a later Indicate cannot light the body again; StopIndicate works
    // regardless of this flag.
    isneed = false;
    Show(false);
}
