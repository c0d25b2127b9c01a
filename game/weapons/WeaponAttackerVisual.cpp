/*
 * Answers the attacker's `onVisualShoot` by taking a tracer from the pool and stretching its trail
 * between the two points.
 */
#include "game/weapons/WeaponAttackerVisual.h"

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/pool/ObjectPool.h"
#include "game/weapons/TracerPoolElement.h"
#include "game/weapons/WeaponAttacker.h"

using Develop::Utils::Pool::ObjectPool;

void WeaponAttackerVisual::Awake() {
    if (!weaponAttacker) weaponAttacker = gameObject().GetComponent<WeaponAttacker>();
    if (auto* attacker = weaponAttacker.Get())
        shotSub_ = attacker->onVisualShoot.Subscribe([this](glm::vec3 from, glm::vec3 to) { ShowTrail(from, to); });
}

void WeaponAttackerVisual::ShowTrail(const glm::vec3& from, const glm::vec3& to) {
    const WeaponAttacker* attacker = weaponAttacker.Get();
    // Read at each shot, so the pool may reach the attacker after this component has woken.
    ObjectPool* pool = attacker ? attacker->_pool.Get() : nullptr;
    if (!pool || !bulletTrail.build) return;
    auto* tracer = pool->Get<TracerPoolElement>(bulletTrail, nullptr, false);
    if (!tracer) return;
    tracer->transform().SetPosition(from);
    // Enabling starts the tracer's lifetime. It comes before `Show` because the trail clears
    // itself when hidden, and the points are set on a live one.
    tracer->gameObject().SetActive(true);
    if (auto* trail = tracer->trailRenderer.Get()) trail->Show(from, to);
}
