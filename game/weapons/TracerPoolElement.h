#pragma once
// A shot's streak to where a ray ended. It shows for its lifetime, then goes back to the pool
// (the trail clears itself as it is hidden).
#include "engine/core/Handle.h"
#include "game/core/pool/PoolElement.h"

namespace Develop::Utils::Pool {
class ObjectPool;
}
namespace hf {
class TrailRenderer;
}

class TracerPoolElement final : public PoolElement {
public:
    hf::Handle<hf::TrailRenderer> trailRenderer;
    hf::Handle<Develop::Utils::Pool::ObjectPool> _pool;

    void Inject(hf::Services& services) override;
    void OnEnable() override;

private:
    hf::Routine Live();
};
