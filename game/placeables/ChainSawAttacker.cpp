/*
 * Deals damage in pulses while the saw runs. Activate starts a routine that flips isNeedFire, the
 * trigger callbacks pass through Touch, which hurts an enemy only while that flag is set, and
 * Update shakes the blade around its stored rest position. A nonzero window_ means the saw is on.
 */
#include "game/placeables/ChainSawAttacker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/IDamageable.h"

#include <cmath>

void ChainSawAttacker::Activate() {
    // A second call must not get through: it would start another routine and store a shaken
    // position as the rest.
    if (window_) return;
    window_ = StartRoutine(DamageWindow());
    if (auto* blade = chainsawObject.Get()) rest_ = blade->transform().localPosition;
    shakeTime_ = 0.f;
}

void ChainSawAttacker::Deactivate() {
    if (window_) StopRoutine(window_);
    window_ = 0;
    isNeedFire = false;
    if (auto* blade = chainsawObject.Get()) blade->transform().localPosition = rest_;
}

hf::Routine ChainSawAttacker::DamageWindow() {
    for (;;) {
        isNeedFire = true;
        co_await hf::WaitSeconds(Window);
        isNeedFire = false;
        co_await hf::WaitSeconds(Window);
    }
}

// A shake that fades out within each 0.1 s cycle, the same on every run.
void ChainSawAttacker::Update() {
    if (!window_) return;
    auto* blade = chainsawObject.Get();
    if (!blade) return;
    shakeTime_ += hf::Time::Current().deltaTime;
    // Runs from 0 to 1 in each cycle: at 0.125 s it is 0.25, so the strength is 0.0075.
    const float phase = std::fmod(shakeTime_, Window) / Window;
    const float s = ShakeStrength * (1.f - phase);
    const float k = shakeTime_ * 97.f;
    blade->transform().localPosition = rest_ + glm::vec3(std::sin(k), std::sin(k * 1.3f + 1.f), std::sin(k * 0.7f + 2.f)) * s;
}

void ChainSawAttacker::Touch(hf::Collider& other) {
    if (!isNeedFire || !(other.CompareTag("Enemy") || other.CompareTag("EnemyHead"))) return;
    if (auto* target = other.gameObject().GetComponentInParent<IDamageable>()) {
        target->TakeDamage(damage);
        Blood(true);
    }
}

void ChainSawAttacker::OnTriggerExit(hf::Collider& other) {
    if (other.CompareTag("Enemy") || other.CompareTag("EnemyHead")) Blood(false);
}

void ChainSawAttacker::Blood(bool show) {
    for (auto& b : bloodPool)
        if (auto* o = b.Get()) o->SetActive(show);
}
