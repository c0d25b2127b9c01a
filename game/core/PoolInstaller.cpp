/*
 * Creates the pool in the given scene and binds it, so whoever resolves ObjectPool from these
 * services shares one pool.
 */
#include "game/core/PoolInstaller.h"

#include "engine/core/Scene.h"
#include "game/core/pool/ObjectPool.h"

void PoolInstaller::InstallBindings(hf::Services& services) {
    using Develop::Utils::Pool::ObjectPool;
    services.BindInstance<ObjectPool>(scene_.CreateGameObject("Pool")->AddComponent<ObjectPool>());
}
