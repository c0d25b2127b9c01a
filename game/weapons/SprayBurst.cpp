/*
 * Adds a particle burst to the object and copies the spray's count, ranges and cone into it.
 * Playing it is left to others, such as ShootHitPoolElement when it is enabled.
 */
#include "game/weapons/SprayBurst.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleBurst.h"

hf::ParticleBurst* AddSprayBurst(hf::GameObject& o, const ShotEffectsData::Spray& spray) {
    auto* burst = o.AddComponent<hf::ParticleBurst>();
    burst->count = spray.count;
    burst->minSpeed = spray.minSpeed;
    burst->maxSpeed = spray.maxSpeed;
    burst->minSize = spray.minSize;
    burst->maxSize = spray.maxSize;
    burst->coneAngle = spray.coneAngle;
    burst->minLifetime = spray.minLifetime;
    burst->maxLifetime = spray.maxLifetime;
    return burst;
}
