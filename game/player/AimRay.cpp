#include "game/player/AimRay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

bool AimRaycast(const hf::Ray& ray, float distance, std::uint32_t layerMask, const hf::GameObject& self,
                const std::function<bool(const hf::Collider&)>& counts, std::vector<hf::RaycastHit>& hits,
                hf::RaycastHit& hit) {
    hf::Physics::RaycastAll(ray.origin, ray.direction, distance, hits, layerMask, hf::QueryTriggerInteraction::Collide);
    for (const hf::RaycastHit& h : hits) {
        if (!h.collider || h.collider->transform().IsPartOf(self.transform())) continue;
        if (h.collider->isTrigger && !(counts && counts(*h.collider))) continue;
        hit = h;
        return true;
    }
    return false;
}
