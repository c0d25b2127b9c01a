#pragma once
// A hit spray's particle burst, set from its content, on `o`.
#include "game/weapons/WeaponData.h"

namespace hf {
class GameObject;
class ParticleBurst;
}  // namespace hf

hf::ParticleBurst* AddSprayBurst(hf::GameObject& o, const ShotEffectsData::Spray& spray);
