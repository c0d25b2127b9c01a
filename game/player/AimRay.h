#pragma once
// The player's rays from the camera pass through the player's own body and through trigger
// volumes (pickup volumes, zones, zombies' detection spheres), unless `counts` claims a trigger.
// `hits` is the caller's own list, kept from cast to cast: these rays are cast every frame.
#include "engine/physics/Physics.h"
#include "engine/render/Ray.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace hf {
class GameObject;
}

bool AimRaycast(const hf::Ray& ray, float distance, std::uint32_t layerMask, const hf::GameObject& self,
                const std::function<bool(const hf::Collider&)>& counts, std::vector<hf::RaycastHit>& hits,
                hf::RaycastHit& hit);
