/*
 * Holds a teammate's hit points, announces damage and death through events, and switches the body
 * collider.
 */
#include "game/teammates/Health.h"

#include "engine/physics/Collider.h"

#include <algorithm>

void Health::Init(int max) {
    maxHealth = max;
    currentHealth = max;
}

void Health::SwithOffCollider() {
    if (capsuleCollider) capsuleCollider->SetEnabled(false);
}

void Health::SwithOnCollider() {
    if (capsuleCollider) capsuleCollider->SetEnabled(true);
}

void Health::TakeDamage(int damage) {
    const int h = currentHealth - damage;
    if (h > 0) {
        // The cap matters only for negative damage: at 90 of 100, a damage of -20 gives 110 and is
        // stored as 100.
        currentHealth = std::min(maxHealth, h);
        onTakeDamage.Raise();
        return;
    }
    onDead.Raise();
    currentHealth = 0;
    isDead = true;
    SwithOffCollider();
}
