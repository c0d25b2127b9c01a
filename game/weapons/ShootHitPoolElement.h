#pragma once
// The spray where a shot hit a zombie. Each time it is taken from the pool it takes the blood
// colour of the settings, bursts, lets go of what it was hit on after a frame (so it stays where
// it was spawned), and goes back to the pool after its lifetime.
#include "engine/core/Handle.h"
#include "game/core/pool/PoolElement.h"

#include <vector>

namespace Develop::Utils::Pool {
class ObjectPool;
}
namespace hf {
class ParticleBurst;
}

class ShootHitPoolElement final : public PoolElement {
public:
    std::vector<hf::Handle<hf::ParticleBurst>> _particleSystemList;
    hf::Handle<Develop::Utils::Pool::ObjectPool> _pool;

    void Inject(hf::Services& services) override;
    void OnEnable() override;

private:
    hf::Routine Live();
};
