/*
 * Runs the life of one hit spray: enabling the object colours and plays its bursts, then a routine
 * moves it under poolParent and later releases it to the injected pool.
 */
#include "game/weapons/ShootHitPoolElement.h"

#include "engine/core/Services.h"
#include "engine/render/ParticleBurst.h"
#include "game/core/CreativeManager.h"
#include "game/core/pool/ObjectPool.h"

using Develop::Utils::Pool::ObjectPool;

void ShootHitPoolElement::Inject(hf::Services& services) { _pool = services.Resolve<ObjectPool>(); }

void ShootHitPoolElement::OnEnable() {
    const auto* creative = Managers::CreativeManager::Instance();
    for (auto& handle : _particleSystemList) {
        hf::ParticleBurst* burst = handle.Get();
        if (!burst) continue;
        if (creative) burst->startColor = creative->ColorBlood();
        burst->Play();
    }
    StartRoutine(Live());
}

hf::Routine ShootHitPoolElement::Live() {
    co_await hf::NextFrame();
    transform().SetParent(poolParent, true);
    // The lifetime is counted from the move, so the whole stay is one frame longer.
    co_await hf::WaitSeconds(lifetime);
    if (auto* pool = _pool.Get()) pool->Release(this);
}
