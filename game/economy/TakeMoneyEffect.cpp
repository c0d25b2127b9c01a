/*
 * Builds a hidden burst of sparks that starts a timer whenever it is enabled and switches its
 * object off when the time is up.
 */
#include "game/economy/TakeMoneyEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleBurst.h"

void TakeMoneyEffect::OnEnable() { StartRoutine(HideAfterLifetime()); }

hf::Routine TakeMoneyEffect::HideAfterLifetime() {
    co_await hf::WaitSeconds(lifetime);
    gameObject().SetActive(false);
}

hf::GameObject* TakeMoneyEffect::Build(hf::Scene& scene, hf::Transform* parent) {
    auto* o = scene.CreateGameObject("TakeMoneyEffect", parent);
    // Switched off before the components are added, so neither the burst nor the timer starts
    // until the effect is shown.
    o->SetActive(false);
    auto* sparks = o->AddComponent<hf::ParticleBurst>();
    sparks->playOnEnable = true;
    sparks->count = 16;
    sparks->shape = hf::EmitShape::Sphere;
    sparks->startColor = {1.f, 0.84f, 0.2f, 1.f};
    sparks->minSize = 0.06f;
    sparks->maxSize = 0.12f;
    sparks->minSpeed = 1.f;
    sparks->maxSpeed = 2.5f;
    sparks->gravityModifier = 0.4f;
    sparks->minLifetime = 0.4f;
    // Keep this below lifetime, 0.9 s, or the last sparks vanish in mid-flight.
    sparks->maxLifetime = 0.8f;
    o->AddComponent<TakeMoneyEffect>();
    return o;
}
