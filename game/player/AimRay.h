#pragma once
// The player's rays from the camera pass through the player's own body and through trigger
// volumes (pickup volumes, zones, zombies' detection spheres), unless `counts` claims a trigger.
// They are cast every frame, so only the nearest hit that counts is worked out.
#include "engine/physics/Physics.h"
#include "engine/render/Ray.h"

#include <cstdint>
#include <functional>

namespace hf {
class GameObject;
}

bool AimRaycast(const hf::Ray& ray, float distance, std::uint32_t layerMask, const hf::GameObject& self,
                const std::function<bool(const hf::Collider&)>& counts, hf::RaycastHit& hit);
