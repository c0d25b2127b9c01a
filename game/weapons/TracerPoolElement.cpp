/*
 * Times one showing of a streak, from being enabled to its return to the pool.
 */
#include "game/weapons/TracerPoolElement.h"

#include "engine/core/Services.h"
#include "game/core/pool/ObjectPool.h"

using Develop::Utils::Pool::ObjectPool;

void TracerPoolElement::Inject(hf::Services& services) { _pool = services.Resolve<ObjectPool>(); }

void TracerPoolElement::OnEnable() { StartRoutine(Live()); }

hf::Routine TracerPoolElement::Live() {
    co_await hf::WaitSeconds(lifetime);
    // Back under the pool's parent before the release, keeping its world pose.
    transform().SetParent(poolParent, true);
    if (auto* pool = _pool.Get()) pool->Release(this);
}
