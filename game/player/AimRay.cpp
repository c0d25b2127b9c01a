/*
 * Gives the physics query a filter, so what the ray passes through is decided during the cast.
 */
#include "game/player/AimRay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

bool AimRaycast(const hf::Ray& ray, float distance, std::uint32_t layerMask, const hf::GameObject& self,
                const std::function<bool(const hf::Collider&)>& counts, hf::RaycastHit& hit) {
    const auto takes = [&](const hf::Collider& c) {
        if (c.transform().IsPartOf(self.transform())) return false;
        return !c.isTrigger || (counts && counts(c));
    };
    // Collide lets triggers reach the filter; without it `counts` would not be asked about them.
    return hf::Physics::Raycast(ray.origin, ray.direction, distance, hit, takes, layerMask,
                                hf::QueryTriggerInteraction::Collide);
}
